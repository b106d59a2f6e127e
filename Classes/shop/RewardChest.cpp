/*
 * Rolls for a chest at intervals, drops its icon into the parent scene and turns a tap into a
 * video offer. A watched video leads through the opening box to the flying icons, the last of
 * which credits the balance. The kind and amount drawn at the tap stay in members until that
 * credit, so the offer, the animation and the payment agree. The chest needs a parent before the
 * timer drops an icon, and the top bar needs its counters before the icons fly.
 */
#include "Classes/shop/RewardChest.h"

#include "Classes/bridge/CAdsDelegate.h"
#include "Classes/bridge/VideoRequest.h"
#include "Classes/guiTwo/CGoldCountLabel.h"
#include "Classes/guiTwo/TouchBlocker.h"
#include "Classes/guiTwo/vktUISpriteEx.h"
#include "Classes/mycode/Tools.h"
#include "Classes/progress/CGlobalData.h"
#include "Classes/shop/TopBar.h"
#include "Classes/shop/VideoOffer.h"

namespace {

constexpr const char* kCheckTimer = "updateIncentiveShow";
constexpr float kCheckSeconds = 20;
constexpr float kChestChance = 0.8f;
constexpr float kDropSeconds = 3;
constexpr int kStaySeconds = 20;
// One below kTopBarZ, so a bar added at that z covers the icon as it passes.
constexpr int kChestZ = 4;
constexpr int kBlockerZ = 1100;
constexpr int kFlyingIcons = 5;
constexpr float kVideoFollowUpSeconds = 0.25f;

// The offer and the box show these amounts as pictures named in lookOf, so a new amount needs a
// new picture there too.
constexpr int kCoinReward = 400;
constexpr int kDiamondReward = 2;

struct RewardLook {
    const char* offer;
    const char* icon;
    const char* word;
    const char* amount;
    int captionOpacity;
    /// Added to a third of the counter's width, this reaches its icon.
    float counterInset;
};

const RewardLook& lookOf(Currency reward) {
    static constexpr RewardLook kCoins{
        "incentiveGold.png", "incentive_GoldIcon.png", "incentive_g.png", "incentive_400.png", 255, 5};
    static constexpr RewardLook kDiamonds{
        "incentiveDiamond.png", "incentive_DiamondIcon.png", "incentive_d.png", "incentive_2.png", 100, -12};
    return reward == Currency::Coins ? kCoins : kDiamonds;
}

float heightAboveWindow() {
    return 1.1f * windowSize().height;
}

Vec2 mouthOf(const Node& box) {
    return perVec2(0.43f, 0.87f, &box);
}

// Centres the two pictures as one line, whatever their widths. With a panel of 600, a sentence of
// 300 and a reward of 100, `joint` is 800 and they meet near 400: the line runs from 100 to 500.
void addOfferSentence(Node& panel, const char* rewardPicture) {
    Sprite* sentence = panel.add(vkt_CreateSprite("incentive_watch_tip.png"));
    Sprite* reward = panel.add(vkt_CreateSprite(rewardPicture));
    // The pair meets in the middle of the panel, a tenth of a pixel apart.
    const float joint = panel.width() + sentence->width() - reward->width();
    const float y = 0.56f * panel.height();
    sentence->setAnchor({1, 0.5f});
    sentence->setPosition({(joint - 0.1f) / 2, y});
    reward->setAnchor({0, 0.5f});
    reward->setPosition({(joint + 0.1f) / 2, y});
}

// The anchor decides which way the caption grows from `x`: 1 keeps it to the left of that point, 0
// to the right. It starts 90 below the icon's middle, ends level with it and removes itself after
// 1.1 seconds.
void addJumpingCaption(Node& icon, const char* picture, float x, float anchorX, int opacity) {
    constexpr float kRise = 90;
    Sprite* caption = addSprite(&icon, picture, perVec2(x, 0.5f, &icon) - Vec2(0, kRise));
    caption->setAnchor({anchorX, 0.5f});
    caption->setOpacity(opacity);
    caption->run(act::sequence({act::together({act::fadeIn(0.2f), act::jumpBy(0.6f, {0, kRise}, 100, 1)}),
                                act::wait(0.5f), act::removeSelf()}));
}

} // namespace

RewardChest::RewardChest(TopBar& topBar, Vec2 dropPoint) : m_topBar(topBar), m_chestPos(dropPoint) {
    timers().everyFrame(kCheckTimer, [this](float seconds) { updateIncentiveShow(seconds); });
}

// A failed roll, or no loaded video, costs another 20 seconds of waiting. The timer is cancelled
// once a chest drops, which is what limits a visit to one.
void RewardChest::updateIncentiveShow(float seconds) {
    m_chestTimer += seconds;
    if (m_chestTimer < kCheckSeconds)
        return;
    m_chestTimer = 0;
    if (CAdsDelegate::getInstance().isRewardedAdLoaded() && randomFraction() < kChestChance) {
        showIncentiveAni();
        timers().cancel(kCheckTimer);
    }
}

void RewardChest::showIncentiveAni() {
    if (m_chestIcon)
        return;
    m_chestIcon = addTouchSprite(
        parent(), "intcentiveIcon.png", {m_chestPos.x, heightAboveWindow()}, [this] { onClickIncentiveACallback(); },
        kChestZ);
    // The banner's offset is read once, as the drop begins, so a banner that comes later does not
    // move the chest.
    m_chestIcon->run(act::sequence({act::moveTo(kDropSeconds, m_chestPos - Vec2(0, m_topBar.bannerOffset())),
                                    act::wait(kStaySeconds), act::call([this] { flyAway(); })}));
    const Action bob = act::sequence({act::together({act::scaleTo(1, 1.1f), act::moveBy(1, {0, 15})}),
                                      act::together({act::scaleTo(1, 1), act::moveBy(1, {0, -15})})});
    // One bob takes 2 seconds, so 20 / 2 = 10 of them fill the stay exactly, after the 3 seconds
    // of the drop.
    m_chestIcon->run(act::sequence({act::wait(kDropSeconds), act::repeat(kStaySeconds / 2, bob)}));
}

// Both the end of the stay and a tap lead here. Stopping the actions ends the bobbing and, after a
// tap, the pending call that would fly the icon away again. The pointer is cleared only when the
// icon has left the window.
void RewardChest::flyAway() {
    m_chestIcon->setEnabled(false);
    m_chestIcon->stopActions();
    m_chestIcon->run(act::sequence({act::moveTo(1.3f, {m_chestPos.x, heightAboveWindow()}),
                                    act::call([this] { std::exchange(m_chestIcon, nullptr)->remove(); })}));
}

void RewardChest::onClickIncentiveACallback() {
    if (!m_chestIcon)
        return;
    flyAway();
    engine::seedRandom(static_cast<unsigned>(wallTime()));
    m_chestRewardKind = randomFraction() < 0.5f ? Currency::Coins : Currency::Diamonds;
    m_chestRewardAmount = m_chestRewardKind == Currency::Coins ? kCoinReward : kDiamondReward;
    addOfferSentence(*showVideoOffer(*parent(), "incentive_watch.png", [this] { onWatchAds(); }),
                     lookOf(m_chestRewardKind).offer);
}

void RewardChest::onWatchAds() {
    requestVideo(*this, addTouchBlocker(parent(), kZpLayerName, kBlockerZ),
                 {.delay = kVideoFollowUpSeconds,
                  .onRewarded = [this] { addIncentiveReward(); },
                  .onCancelled = [this] { onCanelIncentive(); }});
}

void RewardChest::onCanelIncentive() {
    CGlobalData::getInstance().setBannerVisible(true);
}

void RewardChest::addIncentiveReward() {
    onCanelIncentive();
    Node* layer = addTouchBlocker(parent(), kZpLayerName, kBlockerZ, kMaskColor);
    const float fall = 0.8f * windowSize().height;
    Sprite* box = addSprite(layer, "intcentivebox.png", perVec2(0.5f, 0.45f, layer) + Vec2(32, fall));
    // The box opens 0.9 seconds in and sends its icons off at 2 seconds, when it has come to rest
    // and their start and target can be worked out in its coordinates.
    box->run(act::sequence({act::jumpBy(0.25f, {0, -fall}, -fall / 2, 1), act::wait(0.25f), act::scaleTo(0.25f, 0.8f),
                            act::scaleTo(0.15f, 1), act::call([this, box] { openBox(*box); }), act::wait(1.1f),
                            act::call([this, box] { showAni(counterIconPlace(), *box); }), act::wait(1.6f),
                            act::fadeOut(0.2f)}));
}

void RewardChest::openBox(Sprite& box) const {
    box.setFrame(vkt_GetSpriteFrame("intcentiveboxopen.png"));
    vkt_PlayEffect(kRewardSound);
    const Action linger = act::sequence({act::wait(2.6f), act::fadeOut(0.2f)});
    addSprite(&box, "intcentivelight.png", mouthOf(box))->run(act::together({act::rotateBy(4, 360), linger}));

    const RewardLook& look = lookOf(m_chestRewardKind);
    Sprite* icon = addSprite(&box, look.icon, mouthOf(box), 1);
    icon->run(linger);
    addJumpingCaption(*icon, look.word, -0.05f, 1, look.captionOpacity);
    addJumpingCaption(*icon, look.amount, 1.05f, 0, look.captionOpacity);
}

// For a counter 300 wide the point lies 100 + 5 = 105 left of its position for coins, and 100 - 12
// = 88 for diamonds.
Vec2 RewardChest::counterIconPlace() const {
    const Node* counter = m_topBar.counter(m_chestRewardKind);
    return m_topBar.localToWindow(counter->position() -
                                  Vec2(counter->width() / 3 + lookOf(m_chestRewardKind).counterInset, 0));
}

void RewardChest::showAni(Vec2 target, Node& box) {
    const Action flight = act::together({act::moveTo(0.5f, box.windowToLocal(target)), act::scaleTo(0.4f, 0.5f)});
    // Not by name: the scene may have another blocker of that name.
    const auto finish = [this, layer = box.parent()] {
        layer->remove();
        creditReward();
    };
    for (int i = 0; i < kFlyingIcons; ++i) {
        Sprite* icon = addSprite(&box, lookOf(m_chestRewardKind).icon, mouthOf(box));
        icon->setScale(0.01f);
        // The icons start 0.08 seconds apart, so the last lands after 0.05 + 0.32 + 0.5 = 0.87
        // seconds. It alone pays, and takes the layer with the box away.
        const Action arrival = i == kFlyingIcons - 1 ? act::call(finish) : act::removeSelf();
        icon->run(act::sequence({act::scaleTo(0.05f, 1), act::wait(0.08f * static_cast<float>(i)), flight, arrival}));
    }
}

void RewardChest::creditReward() {
    // Taking the amount out as it is paid makes a second call credit 0.
    credit(m_chestRewardKind, std::exchange(m_chestRewardAmount, 0));
    vkt_PlayEffect(kPayoutSound);
}
