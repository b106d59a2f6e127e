#include "Classes/bridge/CPlatformDelegate.h"

#include "Classes/bridge/CAndroidIosDelegate.h"
#include "Classes/bridge/CJavaHelper.h"
#include "Classes/bridge/Callbacks.h"
#include "Classes/bridge/HostClasses.h"
#include "Classes/mycode/Text.h"
#include "engine/core/Notifications.h"
#include "engine/scene/Director.h"
#include "engine/store/Store.h"

namespace {

constexpr float kTallRatio = 2.0f;
constexpr int kTallTopShift = -90;
constexpr int kTallBottomShift = 70;
constexpr float kBannerMargin = 15.0f;
constexpr float kReportDelay = 0.5f;
constexpr const char* kEnableShakeKey = "EnableShake";

const CAndroidIosDelegate& wrappers() {
    return CAndroidIosDelegate::getInstance();
}

} // namespace

CPlatformDelegate::CPlatformDelegate() {
    CJavaHelper::getInstance().setClassPath(kServiceClass);
}

bool CPlatformDelegate::isDeviceIPhoneX() const {
    const engine::Size window = engine::director().windowSize();
    return window.height / window.width >= kTallRatio;
}

int CPlatformDelegate::isDeviceIPhoneXSh() const {
    return isDeviceIPhoneX() ? kTallTopShift : 0;
}

int CPlatformDelegate::isDeviceIPhoneXXh() const {
    return isDeviceIPhoneX() ? kTallBottomShift : 0;
}

void CPlatformDelegate::doAlert(const std::string& text) const {
    wrappers().doAlert(text);
}

void CPlatformDelegate::doRate() const {
    runIfSet(m_rateTouchCallBack);
    wrappers().doRate();
}

bool CPlatformDelegate::isNetworkConnected() const {
    return wrappers().isNetworkConnected();
}

void CPlatformDelegate::doSendEmail() const {
    wrappers().doSendEmail();
}

void CPlatformDelegate::openWebUrl(const std::string& url) const {
    wrappers().openWebUrl(url);
}

std::string CPlatformDelegate::getReleaseVersion() const {
    return wrappers().getReleaseVersion();
}

std::string CPlatformDelegate::getOnlineParam(const std::string& key) const {
    return wrappers().getOnlineParam(key);
}

void CPlatformDelegate::onAndoridInitData() const {
    wrappers().onAndoridInitData();
}

bool CPlatformDelegate::doCopyPictureToPhoto(const std::string& path, const std::string& name, bool flag) const {
    return wrappers().doCopyPictureToPhoto(path, name, flag);
}

void CPlatformDelegate::doShareImage(const std::string& fileName, const std::string& title,
                                     const std::string& text) const {
    wrappers().doShareImage(fileName, title, text);
}

void CPlatformDelegate::setCopyPictureCallbacks(Callback finished, Callback defeated) {
    m_copyPictureFinishCallback = std::move(finished);
    m_copyPictureDefeatCallback = std::move(defeated);
}

void CPlatformDelegate::onCopyPictureToPhotoFinish() const {
    runIfSet(m_copyPictureFinishCallback);
}

void CPlatformDelegate::onCopyPictureToPhotoDefeat() const {
    runIfSet(m_copyPictureDefeatCallback);
}

void CPlatformDelegate::startLoadBannerAd() const {
    wrappers().startLoadBannerAd();
}

bool CPlatformDelegate::isShowBannerToPhone() const {
    return wrappers().isShowBannerToPhone();
}

void CPlatformDelegate::setBannerIsAtTop(bool atTop) {
    m_bannerIsAtTop = atTop;
    wrappers().setBannerIsAtTop(atTop);
}

void CPlatformDelegate::setBannerVisible(bool visible) {
    m_bannerIsVisible = visible;
    wrappers().setBannerVisible(visible);
}

void CPlatformDelegate::setHalfBannerAdVisiable(bool visible) const {
    wrappers().setHalfBannerAdVisiable(visible);
}

void CPlatformDelegate::doSetHorizontalAlignment(EHAligment alignment) const {
    wrappers().doHorizontalAlignment(static_cast<int>(alignment));
}

float CPlatformDelegate::getBannerHeight() const {
    return wrappers().getBannerHeight() + kBannerMargin;
}

void CPlatformDelegate::onBannerShow() {
    m_isBannerShow = true;
    _BannerShowcCall();
}

void CPlatformDelegate::_BannerShowcCall() {
    engine::notify(kBannerShowNotification);
    engine::notify(kBannerShow2Notification);
    if (!m_bannerIsVisible)
        wrappers().setBannerVisible(false);
    runIfSet(m_bannerShowCall);
}

bool CPlatformDelegate::isFullAdFinished() const {
    return wrappers().isFullAdFinished();
}

void CPlatformDelegate::doRequestFullAd() const {
    wrappers().doRequestFullAd();
}

void CPlatformDelegate::doShowInterstitialAd() {
    m_isClickCloseFinish = false;
    wrappers().doShowInterstitialAd();
}

void CPlatformDelegate::onFullAdClose() {
    m_isClickCloseFinish = false;
    scheduleFullAdClose();
}

void CPlatformDelegate::onFullAdClickClose() {
    m_isClickCloseFinish = true;
    scheduleFullAdClose();
}

bool CPlatformDelegate::getCanPlayVedio() const {
    return wrappers().canShowVedioAd();
}

void CPlatformDelegate::doShowVedioAd() const {
    wrappers().doShowVedioAd();
}

void CPlatformDelegate::doVedioPlayCallBack() {
    m_timers.after("onUpdateVedioAdEnd", kReportDelay, [this] { onUpdateVedioAdEnd(); });
}

void CPlatformDelegate::showAppWall() const {
    wrappers().showAppWall();
}

void CPlatformDelegate::doOpenStoreUrl(const std::string& id) const {
    wrappers().doOpenStoreUrl(id);
}

void CPlatformDelegate::doOpenStoreUrlForOrchidRun(const std::string& id) const {
    wrappers().doOpenStoreUrlForOrchidRun(id);
}

void CPlatformDelegate::doListDeveloperApps(const std::string& id) const {
    wrappers().doListDeveloperApps(id);
}

std::string CPlatformDelegate::getInstallAppPackages() const {
    return wrappers().doGetInstalledGames();
}

std::string CPlatformDelegate::getInstalledGames(const std::string& filter) const {
    std::string games;
    for (std::string entry : splitString(getInstallAppPackages() + ',', ",")) {
        const auto semicolon = entry.find(';');
        if (semicolon == std::string::npos || entry.find(filter) == std::string::npos)
            continue;
        // The character before the semicolon is not part of the name.
        if (semicolon > 0)
            entry.resize(semicolon - 1);
        games += games.empty() ? entry : ',' + entry;
    }
    return games.empty() ? "null" : games;
}

void CPlatformDelegate::doEventByName(const std::string& name) const {
    wrappers().doEventByName(name);
}

void CPlatformDelegate::doEventVaule(const std::string& name, int value) const {
    wrappers().doEventVaule(name, value);
}

void CPlatformDelegate::doEventPageStart(const std::string& name) const {
    wrappers().doEventPageStart(name);
}

void CPlatformDelegate::doEventPageEnd(const std::string& name) const {
    wrappers().doEventPageEnd(name);
}

void CPlatformDelegate::setPlayerLevel(int level) const {
    wrappers().setPlayerLevel(level);
}

void CPlatformDelegate::doShake(int duration) const {
    if (m_enableShake)
        wrappers().doShake(duration);
}

void CPlatformDelegate::setEnableShake(bool enabled) {
    m_enableShake = enabled;
    engine::store().setBool(kEnableShakeKey, enabled);
}

bool CPlatformDelegate::getEnableShake() const {
    return engine::store().getBool(kEnableShakeKey);
}

void CPlatformDelegate::onVibrate(int duration) const {
    wrappers().vibrate(duration);
}

void CPlatformDelegate::onCancelVibrate() const {
    wrappers().cancelVibrate();
}

std::string CPlatformDelegate::getDeviceIdentify() const {
    return wrappers().getDeviceIdentify();
}

std::string CPlatformDelegate::getTotalMemory() const {
    return wrappers().getTotalMemory();
}

std::string CPlatformDelegate::getMemoryFree() const {
    return wrappers().getMemoryFree();
}

std::string CPlatformDelegate::getInternalToatalSpace() const {
    return wrappers().getInternalToatalSpace();
}

std::string CPlatformDelegate::getCurVersionName() const {
    return wrappers().getCurVersionName();
}

int CPlatformDelegate::getCurVersionCode() const {
    return wrappers().getCurVersionCode();
}

void CPlatformDelegate::scheduleFullAdClose() {
    m_timers.after("delayTimeFullAdClose", kReportDelay, [this] { delayTimeFullAdClose(); });
}

void CPlatformDelegate::delayTimeFullAdClose() {
    runOnce(m_fullAdClosedCallback);
}

void CPlatformDelegate::onUpdateVedioAdEnd() const {
    runIfSet(m_vedioPlayEndCallback);
}
