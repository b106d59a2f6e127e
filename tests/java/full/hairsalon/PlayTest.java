package hairsalon;

import static hairsalon.Harness.*;

import cn.tovanix.toolkit.FunctionLibrary;
import cn.tovanix.toolkit.RewardedAdsLibrary;
import java.io.IOException;

/** Plays the library as it ships: from the splash to the home menu, and through a rewarded video to its reward. */
final class PlayTest {
    private static String dataDirectory;

    public static void main(String[] arguments) throws IOException {
        dataDirectory = arguments[2];
        start(arguments, "zh_CN");
        play(2);
        expectCalls("setBannerIsTop[true]", "startLoadAds[]", "doRequestFullAd[]");

        Engine.pause();
        tap(86, 38);
        expect(true, calls.isEmpty());
        Engine.resume();
        tap(86, 38);
        expectCalls("openWebUrl[hair-salon:parents]");

        tap(366, 1220);
        startVideo();
        RewardedAdsLibrary.onRewardedAdCanceled();
        play(1.5);
        expect("10", storedDiamonds());

        startVideo();
        RewardedAdsLibrary.onRewardedAdViewed();
        play(1.5);
        expect("12", storedDiamonds());

        FunctionLibrary.onBannerShow();
        expectCalls("setBannerVisible[false]");
        Engine.surfaceDestroyed();
    }

    private static void startVideo() {
        tap(530, 755);
        expectCalls("requestAds[]");
        RewardedAdsLibrary.loaded = true;
        RewardedAdsLibrary.onNativeRewardedAdLoaded();
        expectCalls("showReardedAd[]");
    }

    private static String storedDiamonds() throws IOException {
        final Process query = new ProcessBuilder("sqlite3", "-readonly", dataDirectory + "/progress.db",
                                                 "SELECT value FROM settings WHERE key = 'Zuanshi'").start();
        return new String(query.getInputStream().readAllBytes()).trim();
    }
}
