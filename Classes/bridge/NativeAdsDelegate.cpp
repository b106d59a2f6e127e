#include "Classes/bridge/NativeAdsDelegate.h"

#include "Classes/bridge/Callbacks.h"
#include "Classes/bridge/HostCall.h"
#include "Classes/bridge/HostClasses.h"

void NativeAdsDelegate::setVerticalGravity(int gravity) const {
    callHostMethod(kNativeAdsClass, "setVerticalGravity", gravity);
}

void NativeAdsDelegate::showNativeBanner(bool flag) const {
    callHostMethod(kNativeAdsClass, "showBanner", flag);
}

void NativeAdsDelegate::hideNativeBanner() const {
    callHostMethod(kNativeAdsClass, "hideBanner");
}

float NativeAdsDelegate::getBannerHeight() const {
    return callHostMethod<float>(kNativeAdsClass, "getBannerHeight");
}

void NativeAdsDelegate::showNativeAppWall() const {
    callHostMethod(kAppWallClass, "start");
}

void NativeAdsDelegate::onBannerHeightMeasured() const {
    runIfSet(bannerHeightMeasuredCallback);
}

void NativeAdsDelegate::onUpdateBannerHeightMeasured(float /*elapsed*/) {
    runOnce(bannerHeightMeasuredCallback);
}
