package cn.tovanix.toolkit;

import static hairsalon.Harness.note;

import java.lang.ref.WeakReference;

/** The host's services, as far as the tests need them. Each notes its call. */
public final class FunctionLibrary {
    private static WeakReference<String> firstAlert;

    public static native void onBannerShow();
    public static native void onInterstitialClosed();

    public static void alert(String text) {
        if (firstAlert == null)
            firstAlert = new WeakReference<>(text);
        note("alert", text);
    }

    /** Stands for "the library has let go of the first alert's text". */
    public static boolean isNetworkConnected() {
        System.gc();
        return firstAlert != null && firstAlert.get() == null;
    }

    public static void doRate() { note("doRate"); }
    public static void doSendEmail() { throw new IllegalStateException("this host cannot send e-mail"); }
    public static void openWebUrl(String url) { note("openWebUrl", url); }
    public static boolean copyToPhoto(String path, String name) { note("copyToPhoto", path, name); return true; }
    public static void doShareImage(String a, String b, String c) { note("doShareImage", a, b, c); }
    public static String GetReleaseVersion() { return "7.1"; }
    public static String GetOnlineParam(String key) { note("GetOnlineParam", key); return "\uD83C\uDF80" + key + "好"; }
    public static String GetDeviceIdentify() { return null; }
    public static int getCurVersionCode() { return -42; }
    public static void doEventVaule(String name, int value) { note("doEventVaule", name, value); }
    public static void setBannerIsTop(boolean top) { note("setBannerIsTop", top); }
    public static void setBannerVisible(boolean visible) { note("setBannerVisible", visible); }
    public static float getBannerHeight() { return 90.5f; }
    public static boolean isFullAdFinished() { return false; }
    public static void doRequestFullAd() { note("doRequestFullAd"); }

    private FunctionLibrary() {}
}
