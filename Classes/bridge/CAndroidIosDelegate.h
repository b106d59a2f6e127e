#pragma once

#include "Classes/mycode/Singleton.h"

#include <string>

/// One wrapper for each method of the host's service class. The game reaches them through `CPlatformDelegate`.
/// Odd spellings ("Vedio", "Vaule", "Toatal") are the host's own.
class CAndroidIosDelegate final : public CSingleton<CAndroidIosDelegate> {
public:
    // Services
    void doAlert(const std::string& text) const;
    void doRate() const;
    bool isNetworkConnected() const;
    void doSendEmail() const;
    void openWebUrl(const std::string& url) const;
    bool doCopyPictureToPhoto(const std::string& path, const std::string& name, bool flag) const;
    void doShareImage(const std::string& fileName, const std::string& title, const std::string& text) const;
    std::string getReleaseVersion() const;
    std::string getOnlineParam(const std::string& key) const;
    void onAndoridInitData() const;

    // Banners, full-screen ads and plain videos
    void startLoadBannerAd() const;
    bool isBannerAdLoaded() const;
    bool isShowBannerToPhone() const;
    void setBannerIsAtTop(bool atTop) const;
    void setBannerVisible(bool visible) const;
    void setHalfBannerAdVisiable(bool visible) const;
    void doHorizontalAlignment(int alignment) const;
    float getBannerHeight() const;
    void onBannerShow() const;
    bool isFullAdFinished() const;
    void doRequestFullAd() const;
    void doShowInterstitialAd() const;
    bool canShowVedioAd() const;
    void doShowVedioAd() const;
    void onVedioAdEnd() const;

    // Other applications
    void showAppWall() const;
    void doOpenStoreUrl(const std::string& id) const;
    void doOpenStoreUrlForOrchidRun(const std::string& id) const;
    void doListDeveloperApps(const std::string& id) const;
    std::string doGetInstalledGames() const;

    // Analytics
    void doEventByName(const std::string& name) const;
    void doEventVaule(const std::string& name, int value) const;
    void doEventPageStart(const std::string& name) const;
    void doEventPageEnd(const std::string& name) const;
    void setPlayerLevel(int level) const;

    // The device
    void doShake(int duration) const;
    void vibrate(int duration) const;
    void cancelVibrate() const;
    std::string getDeviceIdentify() const;
    std::string getTotalMemory() const;
    std::string getMemoryFree() const;
    std::string getInternalToatalSpace() const;
    std::string getCurVersionName() const;
    int getCurVersionCode() const;
};
