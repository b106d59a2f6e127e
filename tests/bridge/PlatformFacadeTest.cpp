/*
 * Checks the classes through which the game talks to its Java host, using a scripted host that
 * records calls and gives prepared answers. Calls go out through CPlatformDelegate,
 * NativeAdsDelegate and FullAdsHandler, and reports come back through the hostReport functions.
 * The tests compare the recorded names and signatures, then the defaults when the host lacks a
 * method, and then what the game does with banner and full screen ad reports.
 */
#include "Classes/bridge/CAdHelperNode.h"
#include "Classes/bridge/CPlatformDelegate.h"
#include "Classes/bridge/FullAdsHandler.h"
#include "Classes/bridge/HostReports.h"
#include "Classes/bridge/NativeAdsDelegate.h"
#include "tests/support/GameTest.h"

namespace {

using testing::ElementsAre;

class PlatformFacadeTest : public GameTest {
protected:
    PlatformFacadeTest() {
        open("empty");
        // Opening the scene may already have called the host, and the tests compare the whole list
        // of calls.
        scriptedHost().forgetCalls();
    }

    static CPlatformDelegate& platform() { return CPlatformDelegate::getInstance(); }

    /// The names and signatures of the calls made so far, which must all have gone to this class.
    std::vector<std::string> callsAllTo(std::string_view classPath) {
        std::vector<std::string> called;
        for (const ScriptedHost::Call& call : scriptedHost().calls()) {
            EXPECT_EQ(call.classPath, classPath);
            called.push_back(call.name + call.signature);
        }
        return called;
    }
};

TEST_F(PlatformFacadeTest, CallsUseTheHostsNamesAndSignatures) {
    platform().doCopyPictureToPhoto("/data/1.png", "1.png", true);
    platform().doShareImage("1.png", "", "");
    platform().getReleaseVersion();
    platform().setBannerIsAtTop(true);
    platform().getBannerHeight();
    platform().doShowInterstitialAd();
    platform().doEventVaule("cut", 3);

    EXPECT_THAT(callsAllTo("cn/tovanix/toolkit/FunctionLibrary"),
                ElementsAre("copyToPhoto(Ljava/lang/String;Ljava/lang/String;)Z",
                            "doShareImage(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                            "GetReleaseVersion()Ljava/lang/String;", "setBannerIsTop(Z)V", "getBannerHeight()F",
                            "doShowFullAd(Z)V", "doEventVaule(Ljava/lang/String;I)V"));
    // The third argument, true, stays on the game's side; the host gets just the path and the
    // name.
    EXPECT_EQ(scriptedHost().calls().front().arguments,
              (std::vector<engine::HostValue>{std::string("/data/1.png"), std::string("1.png")}));
}

TEST_F(PlatformFacadeTest, NativeAdsGoToAClassOfTheirOwn) {
    const NativeAdsDelegate ads;
    scriptedHost().setAnswer("getBannerHeight", 50.0f);
    ads.setVerticalGravity(1);
    ads.showNativeBanner(true);
    ads.hideNativeBanner();
    EXPECT_EQ(ads.getBannerHeight(), 50);
    EXPECT_THAT(callsAllTo("cn/tovanix/toolkit/AdmobNativeUtils"),
                ElementsAre("setVerticalGravity(I)V", "showBanner(Z)V", "hideBanner()V", "getBannerHeight()F"));
}

TEST_F(PlatformFacadeTest, MissingMethodsGiveDefaultsAndOnlySomeAMessageBox) {
    scriptedHost().removeAllMethods();
    EXPECT_FALSE(platform().doCopyPictureToPhoto("a", "b", false));
    EXPECT_EQ(platform().getReleaseVersion(), "");
    // Without an answer from the host the height falls back to 15, not to 0.
    EXPECT_EQ(platform().getBannerHeight(), 15);
    platform().doAlert("hello");
    platform().onVibrate(1);
    platform().doShake(1);
    EXPECT_FALSE(platform().getEnableShake());
    platform().setEnableShake(false);
    platform().doShake(1);
    // The two doShake calls give one box between them, and doAlert and onVibrate give none.
    EXPECT_THAT(scriptedHost().messageBoxes(), ElementsAre("doShake: function not exist!"));
}

TEST_F(PlatformFacadeTest, ATallScreenIsAtLeastTwiceAsHighAsWide) {
    // 1439 is one unit short of 2 * 720, so the offset stays 0; at 1440 both offsets apply.
    engine::director().setDesignSize({720, 1439});
    EXPECT_EQ(platform().isDeviceIPhoneXSh(), 0);
    engine::director().setDesignSize({720, 1440});
    EXPECT_EQ(platform().isDeviceIPhoneXSh(), -90);
    EXPECT_EQ(platform().isDeviceIPhoneXXh(), 70);
}

TEST_F(PlatformFacadeTest, AnUnwantedBannerIsAnnouncedAndHiddenAgain) {
    std::string order;
    scene()->observe("BannerShow", [&] { order += '1'; });
    scene()->observe("BannerShow2", [&] { order += '2'; });
    platform().setBannerShowCall([&] { order += 'c'; });
    const auto* early = scene()->add(CAdHelperNode::create());
    // No banner has been reported yet, so the node has nothing to make room for.
    EXPECT_EQ(early->position().y, 0);
    platform().setBannerVisible(false);

    hostReport::bannerShown();
    hostReport::bannerShown();
    // Every report is announced in full, with both notifications before the callback, although the
    // banner is not wanted.
    EXPECT_EQ(order, "12c12c");
    // One call is the test's own, and each of the two reports adds one that hides the banner
    // again.
    EXPECT_EQ(scriptedHost().callsTo("setBannerVisible").size(), 3U);
    EXPECT_EQ(early->position().y, -131);

    platform().setBannerIsAtTop(false);
    // The banner has been reported by now, so a new node moves at once, upwards for a banner at
    // the bottom.
    EXPECT_EQ(scene()->add(CAdHelperNode::create())->position().y, 131);
}

TEST_F(PlatformFacadeTest, InstalledGamesAreFilteredAndCut) {
    scriptedHost().setAnswer("GetInstallApps", std::string("hair.a ;1,bare.hair,other ;2,;hair,hair.b ;3"));
    // Entries are parted by commas and cut before " ;", so "hair.a ;1" becomes "hair.a".
    // "bare.hair" has no semicolon and is dropped even without a filter, while ";hair" has nothing
    // before its semicolon and stays whole.
    EXPECT_EQ(platform().getInstalledGames("hair"), "hair.a,;hair,hair.b");
    EXPECT_EQ(platform().getInstalledGames(""), "hair.a,other,;hair,hair.b");
    // When nothing matches, the answer is the word "null" and not an empty text.
    EXPECT_EQ(platform().getInstalledGames("nails"), "null");
}

TEST_F(PlatformFacadeTest, AFullScreenAdCarriesOnOnceHoweverItEnds) {
    struct Case {
        bool ready;
        int closedReports;
        float seconds;
    };
    // With no ad ready the game carries on after about 0.1 seconds, after a closing report in
    // about 0.5, and without any report after about 5.15. The second closing report must change
    // nothing.
    for (const Case& end : {Case{false, 0, 0.1f}, Case{true, 2, 0.5f}, Case{true, 0, 5.15f}}) {
        int continued = 0;
        scriptedHost().setAnswer("isFullAdFinished", end.ready);
        FullAdsHandler::getInstance().showFull([&] { ++continued; });
        for (int report = 0; report < end.closedReports; ++report)
            hostReport::fullScreenAdClosed();

        // The two waits enclose the expected moment by 0.09 seconds on either side.
        wait(end.seconds - 0.09f);
        EXPECT_EQ(continued, 0) << end.seconds;
        EXPECT_TRUE(find("dialog_banLayer"));
        wait(0.18f);
        EXPECT_FALSE(find("dialog_banLayer")) << end.seconds;
        // Longer than the 5.15 second limit, so a timer left running would show up as a second
        // continuation.
        wait(6);
        EXPECT_EQ(continued, 1);
    }
}

} // namespace
