/*
 * Checks which gifts greet the player on the menu and which buttons the guide leaves open. The
 * tests seed the store or CGlobalData, enter by launch, relaunch or open, and compare the dialogs
 * shown with the saved numbers, since a gift must be given once and stay given after a restart.
 */
#include "Classes/mycode/Text.h"
#include "tests/home/HomeTest.h"

namespace {

using testing::SizeIs;

TEST_F(HomeTest, SevenDaysOfPlayGiveSevenGiftsOneADay) {
    store().setInt("XinTaoNum", 1);
    launch();
    for (int day = 1; day <= 7; ++day) {
        waitFor("dlbt.png");
        EXPECT_THAT(findNodes("yqdao.png"), SizeIs(day - 1));
        // A tap on another day's gift changes nothing. Day 1 tries the second gift, and day 7
        // wraps round to the first: 7 % 7 + 1 = 1.
        tap(format("tian%d.png", day % 7 + 1));
        EXPECT_EQ(data().getXinTaoNum(), day);
        // On the other days the gift is claimed by closing.
        if (day % 2 == 1) {
            tap(format("tian%d.png", day));
            // The second tap must not claim again.
            tap(format("tian%d.png", day));
            EXPECT_THAT(findNodes("yqdao.png"), SizeIs(day));
        }
        tapClose();

        relaunch();
        waitFor("CMainScene");
        EXPECT_FALSE(find("dlbt.png"));
        EXPECT_EQ(data().getXinTaoNum(), day + 1);
        // The clock jumps two days at a time, so a skipped day loses no gift. Day 1 moves on to 9
        // March.
        setClock(format("2025-03-%02dT09:00:00", 7 + 2 * day));
        relaunch();
    }
    waitFor("CMainScene");
    EXPECT_FALSE(find("dlbt.png"));
}

TEST_F(HomeTest, TheUpdateGiftWaitsUntilClaimedAndThenLeadsToTheCalendar) {
    store().setInt("BanBen", 0);
    store().setInt("YinDao", kTutorialRunning);
    store().setInt("XinTaoNum", 2);
    open("home");
    EXPECT_EQ(data().getYinDao(), kTutorialDone);
    open("home");
    tap("gxbt.png");
    EXPECT_TRUE(find("m_goldLable>1200"));
    EXPECT_FALSE(find("gxbt.png"));
    EXPECT_TRUE(find("dlbt.png"));
    open("home");
    EXPECT_FALSE(find("backLayerForProspectsXin"));
    EXPECT_EQ(data().getCurGold(), 1200);
}

TEST_F(HomeTest, NeitherANewPlayerNorOneOfAnotherVersionGetsTheUpdateGift) {
    launch();
    for (const auto& [tutorial, version] : {std::pair{kTutorialNotStarted, 0}, {kTutorialDone, 16}}) {
        data().setYinDao(tutorial);
        data().setBanBen(version);
        open("home");
        EXPECT_FALSE(find("gxbt.png"));
        EXPECT_EQ(data().getBanBen(), 17);
    }
}

TEST_F(HomeTest, TheGuideLetsOnlyTheLevelButtonBeTapped) {
    launch();
    data().setYinDao(kTutorialNotStarted);
    data().setSongSg(1);
    // Starts as true so that the last check sees a real change.
    data().m_isFreeMode = true;
    open("home");
    for (const char* button : {"ys_61_bt_1.png", "ys_61_bt_4.png", "shouye_1_7.png", "parentsBtn_en.png"})
        tap(button);
    EXPECT_FALSE(find("LoadingDlg"));
    EXPECT_FALSE(find("musicBtn"));
    EXPECT_THAT(scriptedHost().callsTo("openWebUrl"), SizeIs(0));
    tap("shouzhi");
    EXPECT_TRUE(find("LoadingDlg"));
    EXPECT_FALSE(data().m_isFreeMode);
}

} // namespace
