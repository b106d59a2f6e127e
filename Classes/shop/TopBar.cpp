/*
 * Builds the two currency counters and moves the bar down when a banner needs the room. The banner
 * can be noticed at once, through the platform's call or by a check one second later, and all
 * three ways pass through claimBannerRoom, which lets just one of them move the bar.
 */
#include "Classes/shop/TopBar.h"

#include "Classes/bridge/CPlatformDelegate.h"
#include "Classes/guiTwo/CGoldCountLabel.h"
#include "Classes/guiTwo/vktUISpriteEx.h"
#include "Classes/mycode/DigitLabel.h"
#include "Classes/mycode/Tools.h"
#include "Classes/progress/CGlobalData.h"

namespace {

constexpr float kTallScreenDrop = 10;
constexpr float kBannerRoom = 95;
constexpr float kCounterHeight = 580;

struct CounterLook {
    Currency currency;
    const char* name;
    const char* key;
    const char* background;
    float x;
    float numberShift;
    float numberScale;
};

constexpr CounterLook kCoinCounter{Currency::Coins, kCoinCounterName, kGoldKey, "sy/shouye_tiao_1_4.png", 238, 1, 1};
constexpr CounterLook kDiamondCounter{
    Currency::Diamonds, "m_goldLableZs", kDiamondKey, "sy/shouye_tiao_1_7.png", 6, 1.1f, 0.85f};

CGoldCountLabel* addCounter(Node& bar, const CounterLook& look, Callback onPlus) {
    auto* counter = bar.add(
        make<CGoldCountLabel>("", look.background, digitFont("sy/shouye_tiao_1_6.png"), look.key, look.numberShift));
    counter->setName(look.name);
    counter->setPosition(perVec2Center(&bar) + Vec2(look.x, kCounterHeight));
    // The counter reads the store, where a new player's starting balance is not written yet.
    counter->getLabel()->setText(toStr(balanceOf(look.currency)));
    counter->getLabel()->setScale(look.numberScale);
    addTouchSprite(counter, "sy/shouye_tiao_1_5.png", {0, 0}, std::move(onPlus))->setPressZoom(0);
    return counter;
}

} // namespace

TopBar::TopBar() {
    setName(kTopBarName);
    setSize(windowSize());
    if (CPlatformDelegate::getInstance().isDeviceIPhoneX())
        setY(-kTallScreenDrop);
}

void TopBar::addCounters(Callback onAddGold, Callback onAddDiamond) {
    m_coinCounter = addCounter(*this, kCoinCounter, std::move(onAddGold));
    m_diamondCounter = addCounter(*this, kDiamondCounter, std::move(onAddDiamond));
}

CGoldCountLabel* TopBar::counter(Currency currency) const {
    // Any currency other than diamonds gets the coin counter.
    return currency == Currency::Diamonds ? m_diamondCounter : m_coinCounter;
}

void TopBar::watchBanner(Node* follower) {
    m_follower = follower;
    CPlatformDelegate& platform = CPlatformDelegate::getInstance();
    platform.setBannerShowCall(guarded(this, [this] { onBannerShowNew(); }));
    // The order of the two tests matters: claiming first would use up the single shift even with
    // no banner showing.
    if (platform.getIsBannerShow() && claimBannerRoom()) {
        setY(-kBannerRoom);
        // The follower has a height of its own, so it is moved by 95, while the bar is set to -95.
        if (follower)
            follower->setY(follower->position().y - kBannerRoom);
    }
    // If the bar has already moved by then, the claim is refused and this check changes nothing.
    timers().after("showBannerUp", 1, [this] { showBannerUp(); });
}

void TopBar::onBannerShowNew() {
    constexpr float kSlideSeconds = 0.3f;
    if (!claimBannerRoom())
        return;
    run(act::moveTo(kSlideSeconds, {position().x, -kBannerRoom}));
    if (m_follower)
        m_follower->run(act::moveBy(kSlideSeconds, {0, -kBannerRoom}));
}

void TopBar::showBannerUp() {
    if (CPlatformDelegate::getInstance().getIsBannerShow())
        onBannerShowNew();
}

// Succeeds once. On a tall screen it is refused throughout, so the bar keeps its drop of 10 and
// the offset stays 0. Otherwise the offset becomes 95 as soon as the claim is made, before the
// slide has ended.
bool TopBar::claimBannerRoom() {
    if (m_bannerShifted || CPlatformDelegate::getInstance().isDeviceIPhoneX())
        return false;
    m_bannerShifted = true;
    m_bannerOffset = kBannerRoom;
    return true;
}
