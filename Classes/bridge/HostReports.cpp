#include "Classes/bridge/HostReports.h"

#include "Classes/bridge/CAdsDelegate.h"
#include "Classes/bridge/CAndroidIosDelegate.h"
#include "Classes/bridge/CPlatformDelegate.h"

namespace hostReport {

void bannerShown() {
    CAndroidIosDelegate::getInstance().onBannerShow();
}

void fullScreenAdClosed() {
    CPlatformDelegate::getInstance().onFullAdClose();
}

void videoLoaded() {
    CAdsDelegate::getInstance().onRewardedAdLoaded();
}

void videoViewed() {
    CAdsDelegate::getInstance().onRewardedAdViewed();
}

void videoClicked() {
    CAdsDelegate::getInstance().onRewardedAdClicked();
}

void videoCanceled() {
    CAdsDelegate::getInstance().onRewardedAdCanceled();
}

} // namespace hostReport
