#pragma once

#include "Classes/minigames/CMiniGame.h"
#include "Classes/minigames/RingRules.h"

#include <deque>

class CBallTable;

/// Tap the ball of another colour on the outermost of three turning rings, which turn ever faster.
class CMiniGameRotationBall final : public CMiniGame {
public:
    void initGame() override;

private:
    CBallTable* addRing(float scale);
    void startTurning(Node& ring);
    void setOuterRingAnswers(bool answers);
    /// Sets the first rings going.
    void m_allBallUp();

    void onRight();
    void onError();
    /// The outer ring leaves, and a new one grows from the middle.
    void addNewBall();

    /// Outermost first.
    std::deque<CBallTable*> m_rings;
    RingPace m_pace;
};
