package cn.tovanix.toolkit;

import static hairsalon.Harness.note;

/** The host's rewarded videos. The test makes the reports. */
public final class RewardedAdsLibrary {
    public static boolean loaded = false;

    public static native void onNativeRewardedAdLoaded();
    public static native void onRewardedAdViewed();
    public static native void onRewardedAdClicked();
    public static native void onRewardedAdCanceled();

    public static void startLoadAds() { note("startLoadAds"); }
    public static void requestAds() { note("requestAds"); }
    public static boolean isRewardedAdLoaded() { return loaded; }
    public static void showReardedAd() { note("showReardedAd"); loaded = false; }

    private RewardedAdsLibrary() {}
}
