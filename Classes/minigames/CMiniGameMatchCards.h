#pragma once

#include "Classes/minigames/CMiniGame.h"
#include "Classes/minigames/MemoryRound.h"

class vktUISpriteEx;

/// Memory: eight pairs lie face down, and every mismatch costs a point. A card's tag is its pair, and its name is its
/// picture.
class CMiniGameMatchCards final : public CMiniGame {
public:
    CMiniGameMatchCards();

    void initGame() override;

private:
    void onBtnTouch(int place);
    void keepPair(int first, int second);
    /// Shows the second card of a mismatch for a moment.
    void restoreCard(int first, int second);
    void restoreAllCard(int first, int second);
    void reportToFrame();

    MemoryRound m_round;
    std::array<vktUISpriteEx*, MemoryRound::kCardCount> m_cards{};
};
