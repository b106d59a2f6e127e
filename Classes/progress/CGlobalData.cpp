/*
 * Reads and writes the plain progress numbers, such as currencies, launch marks and hairstyle
 * counts, through constants that pair a store key with a default. No copy of these numbers is held
 * here, so a getter sees what the last setter wrote. The constructor prepares the parts that do
 * live in memory and then runs the daily refresh. At the end come the display hooks, which ask the
 * platform and the director for sizes.
 */
#include "Classes/progress/CGlobalData.h"

#include "Classes/bridge/CPlatformDelegate.h"
#include "Classes/mycode/vktUiGlobalData.h"
#include "Classes/progress/StoredNumber.h"

#include <algorithm>

namespace {

constexpr StoredNumber kGold{kGoldKey, 200};
constexpr StoredNumber kDiamonds{kDiamondKey, 10};
constexpr StoredNumber kPurchases{"gouMai"};
constexpr StoredNumber kTutorialStep{"YinDao", kTutorialNotStarted};
constexpr StoredNumber kLaunch{"chushi"};
constexpr StoredNumber kLaunchCounted{"CreatTj"};
constexpr StoredNumber kUpdate6Mark{"gx6", 1};
constexpr StoredNumber kUpdate6Level{"gx6Lv", 1};
constexpr StoredNumber kGiftVersion{"BanBen"};
constexpr StoredNumber kFirstRewritePending{"GengXin"};
constexpr StoredNumber kSecondRewritePending{"NewGengXin"};
constexpr StoredNumber kSavedHairstyles{"createFx"};
constexpr StoredNumber kModelHairstyle{"FxCurrent"};

constexpr float kDesignAspect = kDesignSize.width / kDesignSize.height;
constexpr float kTallBannerShare = 0.1015625f;

/// A mark is first written once its rewrite is done. So a damaged one means done: a second rewrite would lose
/// purchases.
int readRewriteMark(const StoredNumber& mark) {
    // A missing key reads as 1, still pending. A key that is there goes through get(), whose
    // default of 0 means done.
    return store().contains(mark.key) ? mark.get() : 1;
}

} // namespace

CGlobalData::CGlobalData() {
    buildTables();
    loadExperience();
    // List indices start at 1, so the last one is m_maxShiPinNum itself.
    for (int listIndex = 1; listIndex <= m_maxShiPinNum; ++listIndex)
        m_shipinCanUseOnce[listIndex] = false;
    gainRefrenchRewardRw();
}

int CGlobalData::getCurGold() const {
    // setCurGold writes the value as given, so the floor for coins is held here: a stored -50
    // reads as 0, and a later reward counts from 0.
    return std::max(kGold.get(), 0);
}

void CGlobalData::setCurGold(int value, bool notify) {
    kGold.set(value);
    if (notify)
        engine::notify(kGoldKey);
}

int CGlobalData::getZuanshi() const {
    return std::max(kDiamonds.get(), 0);
}

void CGlobalData::setZuanshi(int value, bool notify) {
    kDiamonds.set(std::max(value, 0));
    if (notify)
        engine::notify(kDiamondKey);
}

int CGlobalData::getGouMai() const {
    return kPurchases.get();
}

void CGlobalData::setGouMai(int count) {
    kPurchases.set(count);
}

int CGlobalData::getYinDao() const {
    return kTutorialStep.get();
}

void CGlobalData::setYinDao(int step) {
    kTutorialStep.set(step);
}

int CGlobalData::getChushi() const {
    return kLaunch.get();
}

void CGlobalData::setChushi(int launch) {
    kLaunch.set(launch);
}

int CGlobalData::getCreatTj() const {
    return kLaunchCounted.get();
}

void CGlobalData::setCreatTj(int mark) {
    kLaunchCounted.set(mark);
}

int CGlobalData::getGx6() const {
    return kUpdate6Mark.get();
}

void CGlobalData::setGx6(int mark) {
    kUpdate6Mark.set(mark);
}

int CGlobalData::getGx6Lv() const {
    return kUpdate6Level.get();
}

void CGlobalData::setGx6Lv(int level) {
    kUpdate6Level.set(level);
}

int CGlobalData::getBanBen() const {
    return kGiftVersion.get();
}

void CGlobalData::setBanBen(int version) {
    kGiftVersion.set(version);
}

int CGlobalData::getGengXin() const {
    return readRewriteMark(kFirstRewritePending);
}

void CGlobalData::setGengXin(int pending) {
    kFirstRewritePending.set(pending);
}

int CGlobalData::getNewGengXin() const {
    return readRewriteMark(kSecondRewritePending);
}

void CGlobalData::setNewGengXin(int pending) {
    kSecondRewritePending.set(pending);
}

int CGlobalData::getCreateFx() const {
    return kSavedHairstyles.get();
}

void CGlobalData::setCreateFx(int count) {
    kSavedHairstyles.set(count);
}

int CGlobalData::getFxCurrent() const {
    return kModelHairstyle.get();
}

void CGlobalData::setFxCurrent(int hairstyle) {
    kModelHairstyle.set(hairstyle);
}

void CGlobalData::setBannerVisible(bool /*visible*/) {
    CPlatformDelegate::getInstance().setBannerVisible(false);
}

void CGlobalData::setShowInterstitialAd(const std::function<void()>& continuation) {
    // Runs within the caller's own call, so everything the continuation does has already happened
    // when this returns. An empty function would throw.
    continuation();
}

float CGlobalData::getScaleForSp() const {
    if (CPlatformDelegate::getInstance().isDeviceIPhoneX())
        return 1;
    const Size window = director().windowSize();
    // The factor drops by twice the shortfall in aspect: a window 0.1 below the design's gives 1 +
    // 2 * -0.1 = 0.8. A wider window would give more than 1 and is capped.
    return std::min(1 + 2 * (window.width / window.height - kDesignAspect), 1.0f);
}

bool CGlobalData::isBigHeightBanner() const {
    // Strictly more than the share counts as tall. With a screen height of 1024 the limit is 104,
    // so a banner of 104 is not tall and one of 105 is. Both heights must be in the same unit.
    return CPlatformDelegate::getInstance().getBannerHeight() / director().screenSize().height > kTallBannerShare;
}
