package hairsalon;

import static hairsalon.Harness.*;

import cn.tovanix.toolkit.FunctionLibrary;
import cn.tovanix.toolkit.RewardedAdsLibrary;

/** Arguments, results and reports cross between the game and Java unharmed. */
final class CallsTest {
    public static void main(String[] arguments) {
        start(arguments, "en_US");

        final String text = "美发\0\uD83D\uDC87é";
        expect("\uD83C\uDF80" + text + "好", Probe.onlineParam(text));
        expectCalls("GetOnlineParam[" + text + "]");

        expect(true, Probe.alertOften(200));
        expectCalls("alert[照片已保存 \uD83D\uDCF7]");

        expect("copied=1 version=7.1 device= code=-42 banner=105.5 video=0", Probe.callEverySignature());
        expectCalls("doRate[]", "copyToPhoto[/相册/1.png, 1.png]", "doShareImage[1.png, , x]", "doEventVaule[cut, -3]",
                    "setBannerIsTop[false]", "showMessageBox[function not exist!, setPlayerLevel]");

        Probe.listenToReports();
        RewardedAdsLibrary.onNativeRewardedAdLoaded();
        RewardedAdsLibrary.onRewardedAdViewed();
        RewardedAdsLibrary.onRewardedAdClicked();
        RewardedAdsLibrary.onRewardedAdCanceled();
        FunctionLibrary.onInterstitialClosed();
        FunctionLibrary.onBannerShow();
        play(0.7);
        expect("loaded viewed clicked canceled banner closed ", Probe.reportsHeard());
        Engine.surfaceDestroyed();
    }
}
