#include "Classes/bridge/CAndroidIosDelegate.h"

#include "Classes/bridge/CJavaHelper.h"
#include "Classes/bridge/CPlatformDelegate.h"
#include "Classes/bridge/HostCall.h"
#include "Classes/bridge/HostClasses.h"

namespace {

const CJavaHelper& helper() {
    return CJavaHelper::getInstance();
}

} // namespace

void CAndroidIosDelegate::doAlert(const std::string& text) const {
    helper().callStaticVoidStringFunction("alert", text);
}

void CAndroidIosDelegate::doRate() const {
    helper().callStaticVoidVoidFunction("doRate");
}

bool CAndroidIosDelegate::isNetworkConnected() const {
    return helper().callStaticBoolVoidFunction("isNetworkConnected");
}

void CAndroidIosDelegate::doSendEmail() const {
    helper().callStaticVoidVoidFunction("doSendEmail");
}

void CAndroidIosDelegate::openWebUrl(const std::string& url) const {
    helper().callStaticVoidStringFunction("openWebUrl", url);
}

bool CAndroidIosDelegate::doCopyPictureToPhoto(const std::string& path, const std::string& name, bool /*flag*/) const {
    return callHostMethod<bool>(helper().getClassPath(), "copyToPhoto", path, name);
}

void CAndroidIosDelegate::doShareImage(const std::string& fileName, const std::string& title,
                                       const std::string& text) const {
    helper().callStaticVoidString3Function("doShareImage", fileName, title, text);
}

std::string CAndroidIosDelegate::getReleaseVersion() const {
    return helper().callStaticStringVoidFunction("GetReleaseVersion");
}

std::string CAndroidIosDelegate::getOnlineParam(const std::string& key) const {
    return helper().callStaticString_StringFunction("GetOnlineParam", key);
}

void CAndroidIosDelegate::onAndoridInitData() const {
    callHostMethod(kActivityClass, "initData");
}

void CAndroidIosDelegate::startLoadBannerAd() const {
    helper().callStaticVoidVoidFunction("startLoadAds");
}

bool CAndroidIosDelegate::isBannerAdLoaded() const {
    return helper().callStaticBoolVoidFunction("isBannerAdLoaded");
}

bool CAndroidIosDelegate::isShowBannerToPhone() const {
    return true;
}

void CAndroidIosDelegate::setBannerIsAtTop(bool atTop) const {
    helper().callStaticVoidBoolFunction("setBannerIsTop", atTop);
}

void CAndroidIosDelegate::setBannerVisible(bool visible) const {
    helper().callStaticVoidBoolFunction("setBannerVisible", visible);
}

void CAndroidIosDelegate::setHalfBannerAdVisiable(bool visible) const {
    helper().callStaticVoidBoolFunction("setHalfBannerAdVisiable", visible);
}

void CAndroidIosDelegate::doHorizontalAlignment(int alignment) const {
    helper().callStaticVoidIntFunction("setHorizontalAlignment", alignment);
}

float CAndroidIosDelegate::getBannerHeight() const {
    return helper().callStaticFloatVoidFunction("getBannerHeight");
}

void CAndroidIosDelegate::onBannerShow() const {
    CPlatformDelegate::getInstance().onBannerShow();
}

bool CAndroidIosDelegate::isFullAdFinished() const {
    return helper().callStaticBoolVoidFunction("isFullAdFinished");
}

void CAndroidIosDelegate::doRequestFullAd() const {
    helper().callStaticVoidVoidFunction("doRequestFullAd");
}

void CAndroidIosDelegate::doShowInterstitialAd() const {
    helper().callStaticVoidBoolFunction("doShowFullAd", true);
}

bool CAndroidIosDelegate::canShowVedioAd() const {
    return helper().callStaticBoolVoidFunction("canShowVedioAd");
}

void CAndroidIosDelegate::doShowVedioAd() const {
    helper().callStaticVoidVoidFunction("doShowVedioAd");
}

void CAndroidIosDelegate::onVedioAdEnd() const {
    CPlatformDelegate::getInstance().doVedioPlayCallBack();
}

void CAndroidIosDelegate::showAppWall() const {
    helper().callStaticVoidVoidFunction("showAppWall");
}

void CAndroidIosDelegate::doOpenStoreUrl(const std::string& id) const {
    helper().callStaticVoidStringFunction("doOpenStoreUrl", id);
}

void CAndroidIosDelegate::doOpenStoreUrlForOrchidRun(const std::string& id) const {
    helper().callStaticVoidStringFunction("doOpenStoreUrlForOrchidRun", id);
}

void CAndroidIosDelegate::doListDeveloperApps(const std::string& id) const {
    helper().callStaticVoidStringFunction("doListDeveloperApps", id);
}

std::string CAndroidIosDelegate::doGetInstalledGames() const {
    return helper().callStaticStringVoidFunction("GetInstallApps");
}

void CAndroidIosDelegate::doEventByName(const std::string& name) const {
    helper().callStaticVoidStringFunction("doEventByName", name);
}

void CAndroidIosDelegate::doEventVaule(const std::string& name, int value) const {
    helper().callStaticVoidString_IntFunction("doEventVaule", name, value);
}

void CAndroidIosDelegate::doEventPageStart(const std::string& name) const {
    helper().callStaticVoidStringFunction("doEventPageStart", name);
}

void CAndroidIosDelegate::doEventPageEnd(const std::string& name) const {
    helper().callStaticVoidStringFunction("doEventPageEnd", name);
}

void CAndroidIosDelegate::setPlayerLevel(int level) const {
    helper().callStaticVoidIntFunction("setPlayerLevel", level);
}

void CAndroidIosDelegate::doShake(int duration) const {
    helper().callStaticVoidIntFunction("doShake", duration);
}

void CAndroidIosDelegate::vibrate(int duration) const {
    callHostMethod(helper().getClassPath(), "vibrate", duration);
}

void CAndroidIosDelegate::cancelVibrate() const {
    helper().callStaticVoidVoidFunction("cancelVibrate");
}

std::string CAndroidIosDelegate::getDeviceIdentify() const {
    return helper().callStaticStringVoidFunction("GetDeviceIdentify");
}

std::string CAndroidIosDelegate::getTotalMemory() const {
    return helper().callStaticStringVoidFunction("getTotalMemory");
}

std::string CAndroidIosDelegate::getMemoryFree() const {
    return helper().callStaticStringVoidFunction("getMemoryFree");
}

std::string CAndroidIosDelegate::getInternalToatalSpace() const {
    return helper().callStaticStringVoidFunction("getInternalToatalSpace");
}

std::string CAndroidIosDelegate::getCurVersionName() const {
    return helper().callStaticStringVoidFunction("getCurVersionName");
}

int CAndroidIosDelegate::getCurVersionCode() const {
    return helper().callStaticIntVoidFunction("getCurVersionCode");
}
