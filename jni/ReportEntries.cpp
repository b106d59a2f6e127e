// The reports that a Java host makes to the game, all on the game's thread.

#include "Classes/bridge/HostReports.h"

#include <jni.h>

extern "C" {

JNIEXPORT void Java_cn_tovanix_toolkit_FunctionLibrary_onBannerShow(JNIEnv*, jclass) {
    hostReport::bannerShown();
}

JNIEXPORT void Java_cn_tovanix_toolkit_FunctionLibrary_onInterstitialClosed(JNIEnv*, jclass) {
    hostReport::fullScreenAdClosed();
}

JNIEXPORT void Java_cn_tovanix_toolkit_RewardedAdsLibrary_onNativeRewardedAdLoaded(JNIEnv*, jclass) {
    hostReport::videoLoaded();
}

JNIEXPORT void Java_cn_tovanix_toolkit_RewardedAdsLibrary_onRewardedAdViewed(JNIEnv*, jclass) {
    hostReport::videoViewed();
}

JNIEXPORT void Java_cn_tovanix_toolkit_RewardedAdsLibrary_onRewardedAdClicked(JNIEnv*, jclass) {
    hostReport::videoClicked();
}

JNIEXPORT void Java_cn_tovanix_toolkit_RewardedAdsLibrary_onRewardedAdCanceled(JNIEnv*, jclass) {
    hostReport::videoCanceled();
}

} // extern "C"
