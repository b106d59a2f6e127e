#pragma once

#include "Classes/guiTwo/vktUIDialog.h"
#include "Classes/home/WheelRules.h"

#include <array>

class MySprite;

/// What the spin button offers.
enum class TurnTableState { Free, VideoOffer, Waiting, VideoGranted };

/// The prize wheel: one free spin a day, and more for videos. The home menu owns its close button.
class TurnTableLayer final : public SparkleDialog {
public:
    TurnTableLayer();

    /// True from the start of a spin until its prize has been handed out.
    bool getIsTableROtating() const { return m_rotating; }
    void setIsTableROtating(bool rotating) { m_rotating = rotating; }

    /// Spins until the wheel stands at `targetDegrees`, and awards the sector that is then under the pointer.
    void runToDegree(float targetDegrees);

private:
    void onEnterStage() override;
    void onLeaveStage() override;

    void initData();
    void initView();
    void addSpinButton(Node& panel);
    void addSpinParticles();

    // The spin button
    void startTick();
    void checkLoginReward();
    void showState(TurnTableState state);
    void playVedio_state() { showState(TurnTableState::VideoOffer); }
    void wait_freeTurnTabel_state() { showState(TurnTableState::Waiting); }
    void updateVedioPlayEnd_state();
    void onSpinButton();
    void playVideo();
    void updateVedioPlayEnd_stateZl();  ///< after a viewed video
    void updateVedioPlayEnd_stateZl1(); ///< after a clicked or cancelled one

    // The spin and its prize: WheelSpin.cpp
    bool holdsAccessory(TurnTableSector sector) const;
    void showJackpot();
    Sprite* createIcon(TurnTableSector sector) const;
    void placeIcon(Sprite& icon, TurnTableSector sector);
    void spin();
    void startRun(float seconds);
    void endSpin();
    void updateRunState() { m_rotating = false; }
    Sprite& lendWonIcon();
    void returnWonIcon();
    void awardExtraSpin();
    void presentPrize();
    void collectPrize();

    static constexpr const char* kTickTimer = "checkLoginReward";

    Sprite* m_wheel = nullptr;
    MySprite* m_spinButton = nullptr;
    Sprite* m_freeCaption = nullptr;
    Sprite* m_videoBadge = nullptr;
    Label* m_countdown = nullptr;
    std::vector<Particles*> m_spinParticles;
    /// Hidden on the wheel, whose picture shows them; the won one is lent to the scene for its moment.
    std::array<Ref<Sprite>, kWheelSectorCount> m_sectorIcons;

    int m_drawnAccessory = kNoAccessory;
    TurnTableSector m_wonSector = TurnTableSector::Jackpot;
    float m_spinClock = 0;
    float m_totalTurn = 0;
    float m_restingAngle = 0;
    float m_targetAngle = 0;
    bool m_rotating = false;
    bool m_awardPending = false;
    bool m_videoSpinGranted = false;
};
