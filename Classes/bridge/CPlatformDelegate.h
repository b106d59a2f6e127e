#pragma once

#include "Classes/mycode/Singleton.h"
#include "engine/core/Timers.h"

#include <functional>
#include <string>

inline constexpr const char* kBannerShowNotification = "BannerShow";
inline constexpr const char* kBannerShow2Notification = "BannerShow2";

/// The facade through which the game reaches its host, for everything but rewarded videos.
class CPlatformDelegate final : public CSingleton<CPlatformDelegate> {
public:
    using Callback = std::function<void()>;

    enum class EHAligment { Left, Center, Right };

    CPlatformDelegate();

    // The screen's shape

    /// A tall screen is at least twice as high as it is wide.
    bool isDeviceIPhoneX() const;
    /// Sh (shang): the shift of what hangs from the top, -90 on a tall screen and otherwise 0.
    int isDeviceIPhoneXSh() const;
    /// Xh (xia): the shift of what stands at the bottom, 70 on a tall screen and otherwise 0.
    int isDeviceIPhoneXXh() const;

    // Services

    void doAlert(const std::string& text) const;
    void doRate() const;
    const Callback& getRateTouchCallBack() const { return m_rateTouchCallBack; }
    void setRateTouchCallBack(Callback callback) { m_rateTouchCallBack = std::move(callback); }
    bool isNetworkConnected() const;
    void doSendEmail() const;
    void openWebUrl(const std::string& url) const;
    std::string getReleaseVersion() const;
    std::string getOnlineParam(const std::string& key) const;
    void onAndoridInitData() const;

    // Photos

    bool doCopyPictureToPhoto(const std::string& path, const std::string& name, bool flag) const;
    void doShareImage(const std::string& fileName, const std::string& title, const std::string& text) const;
    void setCopyPictureCallbacks(Callback finished, Callback defeated);
    void onCopyPictureToPhotoFinish() const;
    void onCopyPictureToPhotoDefeat() const;

    // The banner

    void startLoadBannerAd() const;
    bool isShowBannerToPhone() const;
    void setBannerIsAtTop(bool atTop);
    bool getBannerIsAtTop() const { return m_bannerIsAtTop; }
    void setBannerVisible(bool visible);
    bool getBannerIsVisible() const { return m_bannerIsVisible; }
    void setHalfBannerAdVisiable(bool visible) const;
    void doSetHorizontalAlignment(EHAligment alignment) const;
    /// Includes a margin.
    float getBannerHeight() const;
    /// Whether the host has ever reported a banner.
    bool getIsBannerShow() const { return m_isBannerShow; }
    /// Run at each such report. Whoever sets it clears it (with null) before going away.
    void setBannerShowCall(Callback callback) { m_bannerShowCall = std::move(callback); }
    const Callback& getBannerShowCall() const { return m_bannerShowCall; }
    void onBannerShow();
    /// Tells everyone of the banner again without marking it as shown.
    void _BannerShowcCall();

    // Full-screen ads and plain videos

    bool isFullAdFinished() const;
    void doRequestFullAd() const;
    void doShowInterstitialAd();
    /// Run once, half a second after the ad has closed.
    void setFullAdClosedCallback(Callback callback) { m_fullAdClosedCallback = std::move(callback); }
    void onFullAdClose();
    void onFullAdClickClose();
    bool getIsClickCloseFinish() const { return m_isClickCloseFinish; }
    void setIsClickCloseFinish(bool finished) { m_isClickCloseFinish = finished; }
    bool getCanPlayVedio() const;
    void doShowVedioAd() const;
    void setVedioPlayEnd_callBack(Callback callback) { m_vedioPlayEndCallback = std::move(callback); }
    /// Runs the video-end callback half a second from now.
    void doVedioPlayCallBack();

    // Other applications

    void showAppWall() const;
    void doOpenStoreUrl(const std::string& id) const;
    void doOpenStoreUrlForOrchidRun(const std::string& id) const;
    void doListDeveloperApps(const std::string& id) const;
    std::string getInstallAppPackages() const;
    /// The installed applications whose entry contains `filter`, separated by commas; "null" when there is none.
    std::string getInstalledGames(const std::string& filter) const;

    // Analytics

    void doEventByName(const std::string& name) const;
    void doEventVaule(const std::string& name, int value) const;
    void doEventPageStart(const std::string& name) const;
    void doEventPageEnd(const std::string& name) const;
    void setPlayerLevel(int level) const;

    // The device

    void doShake(int duration) const;
    void setEnableShake(bool enabled);
    /// The stored choice, which is off until one is made.
    bool getEnableShake() const;
    void onVibrate(int duration) const;
    void onCancelVibrate() const;
    std::string getDeviceIdentify() const;
    std::string getTotalMemory() const;
    std::string getMemoryFree() const;
    std::string getInternalToatalSpace() const;
    std::string getCurVersionName() const;
    int getCurVersionCode() const;

    // Requests that no host answers

    void doShowMoreGames() const {}
    void doPlaySound(const std::string& /*name*/) const {}
    void doSetAdBorderVisible(bool /*visible*/) const {}
    void doCallVoid_VoidFunctions(const std::string& /*name*/) const {}
    void doCallVoid_StrFunctions(const std::string& /*name*/, const std::string& /*text*/) const {}
    void doCallVoid_StrIntFunctions(const std::string& /*name*/, const std::string& /*text*/, int /*number*/) const {}
    void doCallVoid_StrFloatFunctions(const std::string& /*name*/, const std::string& /*text*/, float /*x*/) const {}

private:
    void scheduleFullAdClose();
    void delayTimeFullAdClose();
    void onUpdateVedioAdEnd() const;

    engine::Timers m_timers;
    Callback m_bannerShowCall;
    Callback m_rateTouchCallBack;
    Callback m_copyPictureFinishCallback;
    Callback m_copyPictureDefeatCallback;
    Callback m_fullAdClosedCallback;
    Callback m_vedioPlayEndCallback;
    bool m_isClickCloseFinish = false;
    bool m_isBannerShow = false;
    bool m_bannerIsAtTop = true;
    bool m_bannerIsVisible = true;
    bool m_enableShake = true;
};
