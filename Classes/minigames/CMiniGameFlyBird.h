#pragma once

#include "Classes/minigames/BirdRules.h"
#include "Classes/minigames/CMiniGame.h"

class CBackgroundControl;

/// Keep the bird in the air with taps. What it touches gives time, takes time, or ends the flight.
class CMiniGameFlyBird final : public CMiniGame {
public:
    CMiniGameFlyBird();

    void initGame() override;

private:
    /// Invites the first tap.
    void upEnableGame();
    bool TouchBegin();
    void takeOff();
    void stopFlight();

    void update(float seconds);
    /// One wave of items.
    void createItem();
    void moveItems(float seconds);
    void catchItem(SkyItem item);

    BirdFlight m_flight;
    CBackgroundControl* m_background = nullptr;
    Sprite* m_bird = nullptr;
    Sprite* m_tapHint = nullptr;
    /// Oldest first.
    std::vector<Sprite*> m_items;
    int m_waveCount = 0;
};
