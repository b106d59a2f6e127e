// The native methods of hairsalon.Probe.

#include "Classes/bridge/CAdsDelegate.h"
#include "Classes/bridge/CPlatformDelegate.h"
#include "Classes/mycode/Text.h"
#include "jni/JavaStrings.h"

namespace {

// Shared by the callbacks that hear() builds and read by the native method of the same name.
// Nothing here clears it, so the words pile up in the order of the events, such as "loaded viewed
// ".
std::string reportsHeard;

CPlatformDelegate& platform() {
    return CPlatformDelegate::getInstance();
}

// The closure keeps the pointer, not a copy of the text, so callers must pass strings that outlive
// the callback; the literals used below do.
auto hear(const char* report) {
    return [report] { reportsHeard.append(report).append(" "); };
}

} // namespace

extern "C" {

JNIEXPORT jstring Java_hairsalon_Probe_onlineParam(JNIEnv* env, jclass, jstring key) {
    return toJavaString(env, platform().getOnlineParam(fromJavaString(env, key)));
}

// The first six calls leave nothing to inspect; the six answers after them are packed into the
// returned text. C++ does not fix the order in which those arguments are evaluated, so the Java
// side must not count on one.
JNIEXPORT jstring Java_hairsalon_Probe_callEverySignature(JNIEnv* env, jclass) {
    platform().doSendEmail();
    platform().doRate();
    platform().doShareImage("1.png", "", "x");
    platform().doEventVaule("cut", -3);
    platform().setBannerIsAtTop(false);
    platform().setPlayerLevel(2);
    return toJavaString(env, format("copied=%d version=%s device=%s code=%d banner=%.1f video=%d",
                                    platform().doCopyPictureToPhoto("/相册/1.png", "1.png", false),
                                    platform().getReleaseVersion().c_str(), platform().getDeviceIdentify().c_str(),
                                    platform().getCurVersionCode(), platform().getBannerHeight(),
                                    CAdsDelegate::getInstance().isRewardedAdLoaded()));
}

JNIEXPORT jboolean Java_hairsalon_Probe_alertOften(JNIEnv*, jclass, jint times) {
    // Zero or a negative count shows no alert, and the network state is still asked for.
    for (int done = 0; done < times; ++done)
        platform().doAlert("照片已保存 📷");
    return platform().isNetworkConnected();
}

JNIEXPORT void Java_hairsalon_Probe_listenToReports(JNIEnv*, jclass) {
    CAdsDelegate& ads = CAdsDelegate::getInstance();
    ads.rewardedAdLoadedCallback = hear("loaded");
    ads.rewardedAdViewedCallback = hear("viewed");
    ads.rewardedAdClickedCallback = hear("clicked");
    ads.rewardedAdCanceledCallback = hear("canceled");
    platform().setBannerShowCall(hear("banner"));
    platform().setFullAdClosedCallback(hear("closed"));
}

JNIEXPORT jstring Java_hairsalon_Probe_reportsHeard(JNIEnv* env, jclass) {
    return toJavaString(env, reportsHeard);
}

} // extern "C"
