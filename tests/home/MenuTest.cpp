/*
 * Drives the menu as a player would, through taps, the back key and banner reports, and checks the
 * dialogs, scenes, saved switches and host calls that follow. A test sets what it needs in the
 * store, CGlobalData or the scripted host on top of HomeTest's settled player, enters a scene and
 * acts there.
 */
#include "Classes/bridge/HostReports.h"
#include "Classes/home/RecommendDialog.h"
#include "Classes/mycode/Tools.h"
#include "Classes/shop/TopBar.h"
#include "tests/home/HomeTest.h"

namespace {

using testing::SizeIs;

TEST_F(HomeTest, TwoFingersOnTwoModesStartOnlyTheFirst) {
    open("home");
    down(visibleCenter(get("ys_61_bt_2.png")), 0);
    down(visibleCenter(get("ys_61_bt_3.png")), 1);
    // Both buttons are already pressed, so the first release must shut out the second. The play
    // mode is that of finger 0.
    up(0);
    up(1);
    EXPECT_THAT(findNodes("LoadingDlg"), SizeIs(1));
    waitFor("CGameScene");
    EXPECT_TRUE(data().m_isFreeMode);
    EXPECT_FALSE(data().m_isFxMode);
}

TEST_F(HomeTest, ColorMixingLeavesThePlayModeAloneAndPassesTheAdGate) {
    scriptedHost().setAnswer("isFullAdFinished", true);
    open("home");
    // Both values are set by hand so that a change made by the tap would show.
    data().m_isFreeMode = true;
    data().m_lianIndex = 5;
    tap("ys_61_bt_1.png");
    waitFor("ColorSc");
    EXPECT_TRUE(data().m_isFreeMode);
    EXPECT_EQ(data().m_lianIndex, 5);
    EXPECT_FALSE(data().m_waitFullAd);
}

TEST_F(HomeTest, TheMenuAndItsWheelBadgeComeBackToLifeAfterTheMiniGames) {
    scriptedHost().setVideoOutcome(VideoOutcome::None);
    launch();
    // Puts off the free spin, so that the badge depends on the scripted video alone.
    data().updateTurnTabelFreeTime();
    open("home");
    visitMiniGames();
    EXPECT_FALSE(find("qiandao.plist"));
    scriptedHost().setVideoOutcome(VideoOutcome::Viewed);
    // The badge appears within about ten seconds of a video becoming available, which shows that
    // the menu's timed check runs on after the scene above it is popped.
    wait(10.1f);
    EXPECT_TRUE(find("qiandao.plist"));
    visitMiniGames();
}

TEST_F(HomeTest, TheBackKeyTogglesTheExitQuestionAndYesQuits) {
    open("home");
    back();
    back();
    EXPECT_FALSE(find("backLayerForTcLayer"));
    back();
    tap("tankuang_tui_1_4.png");
    EXPECT_FALSE(find("backLayerForTcLayer"));
    EXPECT_FALSE(director().quitting());
    back();
    tap("tankuang_tui_1_3.png");
    EXPECT_TRUE(director().quitting());
}

TEST_F(HomeTest, TheExperienceBarIsNeverEmptyOrFullAndTellsItsNumbers) {
    launch();
    // The bar is held between 5 and 95 percent: 0 of 100 shows 5 and 99 shows 95, while 50 stays
    // as it is.
    for (const auto& [experience, percent] : {std::pair{0, 5}, {50, 50}, {99, 95}}) {
        data().setExpValue(experience);
        open("home");
        EXPECT_NEAR(find<ProgressTimer>("shouye_tiao_1_3.png")->percent(), percent, 0.01);
    }
    tap("shouye_tiao_1_2.png");
    // The second tap must not stack another bubble.
    tap("shouye_tiao_1_2.png");
    EXPECT_THAT(findNodes("txtBg>99/100"), SizeIs(1));
    wait(2.1f);
    EXPECT_FALSE(find("txtBg"));
}

TEST_F(HomeTest, ABannerLowersTheTopBarOnce) {
    open("home");
    // The second report comes 0.1 seconds after the first and must not take the bar further down
    // than -95.
    for (int report = 0; report < 2; ++report) {
        hostReport::bannerShown();
        wait(0.1f);
    }
    wait(2);
    EXPECT_NEAR(get(kTopBarName).position().y, -95, 0.01);
    open("home");
    // A newly opened menu has its bar in the lowered place at once, with no time needed to slide.
    EXPECT_EQ(get(kTopBarName).position().y, -95);
}

TEST_F(HomeTest, ABannerLeavesATallScreenAlone) {
    setScreenSize({720, 1560});
    open("home");
    hostReport::bannerShown();
    wait(2);
    EXPECT_EQ(get(kTopBarName).position().y, -10);
}

TEST_F(HomeTest, AShortExchangeKeepsTheMenuBusyUntilTheDiamondDialogCloses) {
    // Without diamonds the exchange leads on to AddZsDialog. Once that has closed, the menu must
    // take taps again.
    store().setInt(kDiamondKey, 0);
    open("home");
    tap("m_goldLable>shouye_tiao_1_5.png");
    tap("tankuang_goumai_1_7.png");
    waitUntilGone("AddGoldRukouDialog");
    tap("AddZsDialog>guanbi.png");
    waitUntilGone("AddZsDialog");
    tap("shouye_1_7.png");
    EXPECT_TRUE(find("musicBtn"));
}

TEST_F(HomeTest, TheSwitchesSilenceTheGameAndHoldAcrossARestart) {
    open("home");
    audio().playMusic("bgm.mp3", true);
    tap("shouye_1_7.png");
    const Vec2 onPlace = get("tubiao").position();
    tap("musicBtn");
    EXPECT_FALSE(audio().isMusicPlaying());
    // Counted before the tap, because turning the effects off must itself be silent.
    const std::size_t sounds = playedEffects().size();
    tap("musicBtnEff");
    EXPECT_EQ(playedEffects().size(), sounds);

    relaunch();
    waitFor("CMainScene");
    EXPECT_FALSE(audio().isMusicPlaying());
    tap("shouye_1_7.png");
    EXPECT_EQ(playedEffects().size(), sounds);
    EXPECT_EQ(get("tubiao").position(), onPlace + Vec2(90, 0));
    tap("musicBtn");
    tap("musicBtnEff");
    EXPECT_TRUE(audio().isMusicPlaying());
    EXPECT_EQ(audio().musicVolume(), 1);
    // The music switch is tapped while effects are still off, so the one new sound belongs to the
    // effects switch.
    EXPECT_EQ(playedEffects().size(), sounds + 1);
}

TEST_F(HomeTest, FewStarsLeadToAnEmailAndManyToTheStore) {
    scriptedHost().setAnswer("isNetworkConnected", true);
    open("home");
    const auto rate = [this](int stars) {
        tap("shouye_1_7.png");
        tap("tankuang_shezhi_1_3.png");
        EXPECT_FALSE(find("musicBtn"));
        tap("pingfen"); // does nothing before a star is chosen
        // Five stars come first and then fewer, so the choice must be able to go down and the
        // fifth star must go out again.
        tap("pf_pic_2.png[5]");
        tap(format("pf_pic_2.png[%d]", stars));
        EXPECT_EQ(get("pf_pic_1.png[5]").opacity(), 0);
        tap("pingfen");
        EXPECT_FALSE(find("pingfen"));
    };
    rate(3);
    EXPECT_THAT(scriptedHost().callsTo("doSendEmail"), SizeIs(1));
    EXPECT_EQ(data().getPfWc(), 0);
    EXPECT_EQ(data().getPfKy(), kRatingHandled);
    rate(4);
    EXPECT_THAT(scriptedHost().callsTo("doRate"), SizeIs(1));
    EXPECT_EQ(data().getPfWc(), 1);
    EXPECT_TRUE(store().getBool("noShowAgain"));
}

TEST_F(HomeTest, TheRatingPromptGreetsOnlyAReturningOnlinePlayerWhoHasNotRated) {
    struct Case {
        int launches;
        int rated;
        int state;
        bool online;
        bool shown;
    };
    launch();
    // Each of the first four cases breaks one condition: first launch, already rated, prompt
    // handled, offline. The last case meets them all.
    for (const Case& c : {Case{1, 0, kRatingDue, true, false}, Case{2, 1, kRatingDue, true, false},
                          Case{2, 0, kRatingHandled, true, false}, Case{2, 0, kRatingDue, false, false},
                          Case{2, 0, kRatingDue, true, true}}) {
        data().setChushi(c.launches);
        data().setPfWc(c.rated);
        data().setPfKy(c.state);
        scriptedHost().setAnswer("isNetworkConnected", c.online);
        open("home");
        EXPECT_EQ(find("pingfen") != nullptr, c.shown);
    }
    tap(Vec2(360, 100));
    EXPECT_FALSE(find("pingfen"));
    EXPECT_EQ(data().getPfKy(), kRatingHandled);
}

TEST_F(HomeTest, ARecommendationOpensItsStorePageAndIsDismissedOnce) {
    open("empty");
    const std::array ids{"com.quellport.silverfernpalace", "com.quellport.BrightPebble", "com.quellport.LanternMill"};
    int dismissals = 0;
    for (int index = 1; index <= 3; ++index) {
        auto* dialog = make<RecommendDialog>();
        dialog->setIndex(index);
        dialog->setDismissCallback([&] { ++dismissals; });
        scene()->add(dialog);
        wait(0.5f);
        tap(windowCenter());
        EXPECT_EQ(std::get<std::string>(scriptedHost().calls().back().arguments.at(0)), ids.at(index - 1));
        tap("AD_return.png");
        // Taps again while the dialog is closing; the count must still rise by just one.
        tap("AD_return.png");
        waitUntilGone("RecommendDialog");
        wait(0.5f);
        EXPECT_EQ(dismissals, index);
    }
}

} // namespace
