/*
 * Builds the prize wheel's screen and decides what its spin button offers. Entering the stage
 * starts a one-second tick that picks a state from the free spin's time, the loaded video and a
 * granted spin. A press spends a granted or free spin and sets the wheel going, or else plays a
 * video whose report may grant a spin. A granted spin is held in m_videoSpinGranted and also noted
 * in CGlobalData, and the tick stops until it is used.
 */
#include "Classes/home/TurnTableLayer.h"

#include "Classes/bridge/CAdsDelegate.h"
#include "Classes/guiTwo/MySprite.h"
#include "Classes/guiTwo/MySpritel.h"
#include "Classes/home/HomeLayers.h"
#include "Classes/mycode/Tools.h"
#include "Classes/progress/CGlobalData.h"

namespace {

// Both ends count, so there are six award accessories, 16 to 21.
constexpr int kFirstAwardAccessory = 16;
constexpr int kLastAwardAccessory = 21;
constexpr int kVideoBlockerZ = 1000;
constexpr float kVideoFollowUpSeconds = 0.5f;
constexpr std::array kParticlePlaces{Vec2(0.0275f, 0.4992f), Vec2(0.5017f, 0.0242f), Vec2(0.9718f, 0.4992f),
                                     Vec2(0.5017f, 0.9742f)};

/// Half the time, one of the award accessories that the player still lacks.
int drawJackpotAccessory() {
    std::vector<int> candidates;
    for (int number = kFirstAwardAccessory; number <= kLastAwardAccessory; ++number)
        if (!CGlobalData::getInstance().isShiPinUnlockedByNameIndex(number))
            candidates.push_back(number);
    // The empty test also protects the draw below, whose upper bound would otherwise be -1. With
    // no accessory drawn, the jackpot pays its coins.
    if (candidates.empty() || randomFraction() > 0.5f)
        return kNoAccessory;
    return candidates.at(randomBetween(0, static_cast<int>(candidates.size()) - 1));
}

} // namespace

TurnTableLayer::TurnTableLayer() {
    // The data comes first: the icons made in initView depend on the drawn accessory, and pictures
    // are taken from the sheet loaded here.
    initData();
    initView();
}

void TurnTableLayer::initData() {
    initWithBackground("");
    m_drawnAccessory = drawJackpotAccessory();
    frames().loadSheet("turnTable/turnTable.plist");
}

void TurnTableLayer::initView() {
    constexpr const char* kPanelPicture = "turnTable/cj_bg_1.png";
    Sprite* panel = addSprite(this, kPanelPicture, windowCenter(), 2);
    Node* touchShield = addQuietButton(panel, kPanelPicture, perVec2Center(panel));
    touchShield->setScale(0.7f);
    touchShield->setOpacity(0);
    addSprite(panel, "cj_pic_1.png", perVec2(0.5f, 0.74f, panel), 10);
    m_wheel = addSprite(panel, "turnTable/cj_pic_2.png", perVec2(0.5f, 0.39f, panel));
    // Both calls need m_wheel. The button is a child of the panel and stands still, while the
    // particles hang on the wheel and turn with it.
    addSpinButton(*panel);
    addSpinParticles();

    // The jackpot gets two icons: this visible one, which stays on the wheel, and a hidden one
    // from the loop below, which is lent out when it wins.
    showJackpot();
    for (int index = 0; index < kWheelSectorCount; ++index) {
        const auto sector = static_cast<TurnTableSector>(index);
        m_sectorIcons.at(index) = createIcon(sector);
        placeIcon(*m_sectorIcons.at(index), sector);
    }
}

void TurnTableLayer::addSpinParticles() {
    for (const Vec2& place : kParticlePlaces) {
        // An effect that fails to load is skipped, so m_spinParticles may hold fewer than four
        // entries. The loaded ones stay hidden until a spin starts.
        if (Particles* sparks = m_wheel->add(Particles::load("turnTable/zhuanpan4.plist"), 1)) {
            sparks->setPosition(perVec2(place.x, place.y, m_wheel));
            sparks->setScale(2 * uiScaleX());
            sparks->setVisible(false);
            m_spinParticles.push_back(sparks);
        }
    }
}

void TurnTableLayer::addSpinButton(Node& panel) {
    m_spinButton = panel.add(MySprite::create("#cj_bt_1.png", [this] { onSpinButton(); }));
    m_spinButton->setPosition(m_wheel->position());
    m_spinButton->setEnableChangeScale(true, 1.1f);
    m_spinButton->setEndableChangeColor(false);
    m_freeCaption = addSprite(m_spinButton, "yx_t_35.png", perVec2(0.51f, 0.5f, m_spinButton));
    m_videoBadge = addSprite(m_spinButton, "turnTable/cj_bt_2ad.png", perVec2(0.5f, 0.63f, m_spinButton));
    m_countdown = m_spinButton->add(make<GlyphLabel>(formatCountdown(0), GlyphFont::load("number/cj_sz_1.fnt")));
    m_countdown->setPosition(perVec2(0.51f, 0.32f, m_spinButton));
    m_countdown->setScale(0.8f * uiScaleX());
}

// Also on the way back from the mini games, which stopped the tick.
void TurnTableLayer::onEnterStage() {
    // A granted spin keeps the tick off, as a check could replace its state with the video offer.
    if (!m_videoSpinGranted)
        startTick();
}

void TurnTableLayer::onLeaveStage() {
    timers().cancelAll();
    // The delegate is shared, so callbacks leading back to this layer are cleared when it leaves
    // the stage.
    CAdsDelegate::getInstance().cleanRewardedCallbacks();
}

void TurnTableLayer::startTick() {
    // The timer is set before the first check, because that check may cancel it. The other way
    // round, the tick would run on after a free or granted spin was found. Checking at once saves
    // the button a second of stale display.
    timers().every(kTickTimer, 1, [this] { checkLoginReward(); });
    checkLoginReward();
}

// The cases go by priority: a free spin, then a loaded video, then a granted spin noted earlier,
// and waiting if none applies. The free and granted states end the tick; the other two leave it
// running, so the countdown moves on and a newly loaded video is noticed.
void TurnTableLayer::checkLoginReward() {
    const CGlobalData& data = CGlobalData::getInstance();
    if (data.canTurnTableFree()) {
        showState(TurnTableState::Free);
        timers().cancel(kTickTimer);
        return;
    }
    m_countdown->setText(formatCountdown(data.getTurnTableFreeTime() - wallTime()));
    if (CAdsDelegate::getInstance().isRewardedAdLoaded())
        playVedio_state();
    else if (data.getMfCj() == 1)
        updateVedioPlayEnd_state();
    else
        wait_freeTurnTabel_state();
}

// Free and VideoGranted show the caption, while VideoOffer and Waiting show the badge and the
// countdown. Waiting also greys the parts and disables the button.
void TurnTableLayer::showState(TurnTableState state) {
    const bool waiting = state == TurnTableState::Waiting;
    const bool costsNothing = state == TurnTableState::Free || state == TurnTableState::VideoGranted;
    m_spinButton->setEnabled(!waiting);
    // The list names Node* because the four pointers have different types.
    for (Node* part : std::initializer_list<Node*>{m_spinButton, m_freeCaption, m_videoBadge, m_countdown})
        part->setTint(waiting ? kDisabledTint : kWhite);
    m_freeCaption->setVisible(costsNothing);
    m_videoBadge->setVisible(!costsNothing);
    m_countdown->setVisible(!costsNothing);
}

// Grants one spin, after a viewed video or for the extra-spin sector. The tick must stop, or its
// next check could overwrite the button's state.
void TurnTableLayer::updateVedioPlayEnd_state() {
    timers().cancel(kTickTimer);
    removeTouchBlocker(this, kZpLayerName);
    m_videoSpinGranted = true;
    CGlobalData::getInstance().setMfCj(1);
    showState(TurnTableState::VideoGranted);
}

void TurnTableLayer::onSpinButton() {
    if (m_rotating)
        return;
    CGlobalData& data = CGlobalData::getInstance();
    // A granted spin is used up before the daily one, so a free spin that is due at the same time
    // stays available. The exchange clears the grant as it is read.
    if (std::exchange(m_videoSpinGranted, false)) {
        data.setMfCj(0);
    } else if (data.canTurnTableFree()) {
        data.updateTurnTabelFreeTime();
    } else {
        // This press does not spin. A viewed video grants a spin, which takes another press.
        playVideo();
        return;
    }
    spin();
    // The tick may enable the button again while the wheel still turns; m_rotating is what turns
    // presses away until the prize is handed out.
    startTick();
}

void TurnTableLayer::playVideo() {
    CAdsDelegate& ads = CAdsDelegate::getInstance();
    // A blocker still in place means that an earlier video has not been settled.
    if (!ads.isRewardedAdLoaded() || child(kZpLayerName))
        return;
    logInfo("play vedio");
    wait_freeTurnTabel_state();
    addTouchBlocker(this, kZpLayerName, kVideoBlockerZ);

    // The first report ends the wheel's video: a slot left filled would meddle with the next dialog's.
    const auto leadingTo = [this](void (TurnTableLayer::*followUp)()) {
        return guarded(this, [this, followUp] {
            // The active scene is checked here and again in the follow-up half a second later,
            // since it may change in between.
            if (CAdsDelegate::getInstance().getIsCurrentSceneActive())
                timers().after("videoFollowUp", kVideoFollowUpSeconds, [this, followUp] { (this->*followUp)(); });
            CAdsDelegate::getInstance().cleanRewardedCallbacks();
        });
    };
    // A viewed video grants the spin; a click or a cancellation merely lifts the blocker. The
    // callbacks are in place before the video is shown, so an early report is not lost.
    ads.rewardedAdViewedCallback = leadingTo(&TurnTableLayer::updateVedioPlayEnd_stateZl);
    ads.rewardedAdClickedCallback = leadingTo(&TurnTableLayer::updateVedioPlayEnd_stateZl1);
    ads.rewardedAdCanceledCallback = leadingTo(&TurnTableLayer::updateVedioPlayEnd_stateZl1);
    ads.showReardedAd();
}

void TurnTableLayer::updateVedioPlayEnd_stateZl() {
    if (CAdsDelegate::getInstance().getIsCurrentSceneActive())
        updateVedioPlayEnd_state();
}

void TurnTableLayer::updateVedioPlayEnd_stateZl1() {
    if (CAdsDelegate::getInstance().getIsCurrentSceneActive())
        removeTouchBlocker(this, kZpLayerName);
}
