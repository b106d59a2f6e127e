/*
 * Checks the prize wheel: first the chances and the turning curve as plain functions, then whole
 * spins, what they pay and how a spin is earned. Spins start at the button, which needs a free or
 * earned spin, or through runToDegree, which sets the stopping angle. The tests wait out
 * kSpinSeconds, tap away a prize layer if there is one, and compare balances.
 */
#include "Classes/bridge/HostReports.h"
#include "Classes/home/TurnTableLayer.h"
#include "Classes/mycode/Text.h"
#include "tests/home/HomeTest.h"

#include <glm/trigonometric.hpp>

#include <cmath>

namespace {

using testing::SizeIs;

class WheelTest : public HomeTest {
protected:
    void openWheel() {
        open("home");
        tap("shouye_1_6.png");
    }

    void openWheelWithoutFreeSpin() {
        launch();
        // Must come before the wheel opens, so that the button offers a video instead of the free
        // spin.
        data().updateTurnTabelFreeTime();
        openWheel();
    }

    // Needs an open wheel, since find gives null when there is none.
    TurnTableLayer& wheel() const { return *find<TurnTableLayer>("TurnTableLayer"); }
    bool offersFreeSpin() const { return find("yx_t_35.png") != nullptr; }

    void finishSpin() {
        wait(kSpinSeconds + 1.3f);
        if (find("getLayer"))
            tap(Vec2(100, 100));
    }

    static int accessoriesWon() { return static_cast<int>(data().getAwardShiPinUnlockIndexVec().size()); }
};

TEST(WheelRules, EachSectorHasItsChance) {
    std::array<int, kWheelSectorCount> percent{};
    // The draws 0.005, 0.015 and so on up to 0.995 sit in the middle of each percent, away from
    // the sector borders, so a count is that sector's chance in percent.
    for (int i = 0; i < 100; ++i)
        ++percent.at(static_cast<std::size_t>(pickSector((static_cast<float>(i) + 0.5f) / 100)));
    EXPECT_THAT(percent, testing::ElementsAre(5, 10, 20, 5, 5, 10, 10, 35));
}

TEST(WheelRules, ASpinSpeedsUpAndRunsOut) {
    EXPECT_EQ(spinProgress(0), 0);
    EXPECT_NEAR(spinProgress(2), 0.428, 0.001);
    EXPECT_EQ(spinProgress(kSpinSeconds), 1);
}

TEST_F(WheelTest, EverySectorPaysWhatStandsUnderThePointer) {
    struct Case {
        const char* icon;
        WheelPrize prize;
    };
    constexpr std::array<Case, kWheelSectorCount> kCases{{{"cj_pic_3.png", {1000, 0, 0}},
                                                          {"cj_pic_10.png", {}},
                                                          {"cj_pic_9.png", {0, 0, 2}},
                                                          {"cj_pic_8.png", {800, 0, 0}},
                                                          {"cj_pic_2_1_2.png", {0, 4, 0}},
                                                          {"cj_pic_6.png", {500, 0, 0}},
                                                          {"cj_pic_7.png", {0, 0, 4}},
                                                          {"cj_pic_4.png", {100, 0, 0}}}};
    // With these accessories owned, the first sector pays 1000 coins, as the first case expects.
    for (int number = 16; number <= 21; ++number)
        store().setBool(format("shipinUnlockNum_%d", number), true);
    openWheel();
    const auto balances = [] { return std::array{data().getCurGold(), data().getZuanshi(), data().getKongSg()}; };
    auto expected = balances();
    for (int sector = 0; sector < kWheelSectorCount; ++sector) {
        const Case& c = kCases.at(sector);
        SCOPED_TRACE(c.icon);
        // A sector is 45 degrees wide. Stops at 10 and 40 degrees into it try both sides: sector 2
        // stops at 100, sector 3 at 175.
        wheel().runToDegree(static_cast<float>(45 * sector + (sector % 2 == 0 ? 10 : 40)));
        wait(kSpinSeconds + 0.1f);
        // The won icon has just left the wheel for the top of the scene, and is still in its place.
        const Node& icon = *scene()->children().back();
        EXPECT_THAT(icon.picture(), testing::EndsWith(c.icon));
        const Vec2 fromHub = icon.position() - visibleCenter(get("cj_bt_1.png"));
        // The angle is measured from straight up, hence x before y, and half a sector is 22.5
        // degrees.
        EXPECT_LT(std::abs(glm::degrees(std::atan2(fromHub.x, fromHub.y))), 22.5f);
        finishSpin();
        expected = {expected[0] + c.prize.coins, expected[1] + c.prize.diamonds, expected[2] + c.prize.tubes};
        EXPECT_EQ(balances(), expected);
    }
    relaunch();
    EXPECT_EQ(balances(), expected);
    EXPECT_EQ(data().getMfCj(), 1);
}

TEST_F(WheelTest, ASpinByTheButtonTurnsSeveralTimesAndStopsWellInsideASector) {
    openWheel();
    const Node& disc = get("turnTable/cj_pic_2.png");
    float resting = 0;
    for (int day = 8; day < 20; ++day) {
        tap("cj_bt_1.png");
        finishSpin();
        EXPECT_THAT((disc.rotation() - resting) / 360, testing::AllOf(testing::Gt(5), testing::Lt(9)));
        // Stops from 9.5 to 40.5 degrees into a sector pass. A rotation of 2185, for example, is
        // six turns and 25 degrees, which is 25 degrees into the first sector.
        EXPECT_NEAR(std::fmod(disc.rotation(), 45), 25, 15.5);
        resting = std::fmod(disc.rotation(), 360.0f);
        // Each date is 25 hours after the one before, 8 March 11:00 and then 9 March 12:00, so the
        // free spin is due again. The wait lets the open wheel notice.
        setClock(format("2025-03-%02dT%02d:00:00", day, day + 3));
        wait(1.1f);
    }
}

TEST_F(WheelTest, AnAccessoryIsWonOnceAndLeavesNothingBehind) {
    // What the first sector offers can differ from one opening to the next, so the wheel is opened
    // until it shows an accessory.
    do
        openWheel();
    while (!find("awardSp_first>goumai_gj_kuang.png"));
    const std::string offered = get("awardSp_first").picture();
    wheel().runToDegree(20);
    finishSpin();
    ASSERT_EQ(accessoriesWon(), 1);
    const int won = data().getShiPinNumByToolIndex(data().getAwardShiPinUnlockIndexVec().front());
    EXPECT_EQ(format("icon/ps_%d.png", won), offered);
    EXPECT_EQ(data().getCurGold(), 200);
    EXPECT_FALSE(find(offered));
    EXPECT_FALSE(find("xing.png"));

    for (int win = 1; win <= 2; ++win) {
        wheel().runToDegree(20);
        wait(kSpinSeconds + 1);
        EXPECT_THAT(findNodes("xing.png"), SizeIs(1));
        tap(Vec2(100, 100));
        EXPECT_EQ(data().getCurGold(), 200 + 1000 * win);
    }
    EXPECT_EQ(accessoriesWon(), 1);
}

TEST_F(WheelTest, TheFreeSpinComesOnceADayAndTheWheelStaysOpenWhileItTurns) {
    scriptedHost().setVideoOutcome(VideoOutcome::None);
    openWheel();
    tap("cj_bt_1.png");
    EXPECT_NEAR(data().getTurnTableFreeTime(), wallTime() + 86400, 1);
    wheel().runToDegree(340);
    // The wheel is still turning, so the close button must do nothing; the call to wheel() below
    // relies on that.
    tapClose();
    finishSpin();
    tap("cj_bt_1.png");
    EXPECT_FALSE(wheel().getIsTableROtating());
    EXPECT_FALSE(offersFreeSpin());

    tapClose();
    visitMiniGames();
    tap("shouye_1_6.png");
    // The two times lie a minute either side of the end of the day's wait, which began at about
    // 10:00 on 7 March.
    setClock("2025-03-08T09:59:00");
    wait(1.1f);
    EXPECT_THAT(get("cj_bt_1.png>GlyphLabel").text(), testing::StartsWith("00:0"));
    setClock("2025-03-08T10:01:00");
    wait(1.1f);
    EXPECT_TRUE(offersFreeSpin());
}

TEST_F(WheelTest, AVideoEarnsASpinThatSurvivesARestart) {
    openWheelWithoutFreeSpin();
    const int freeTime = data().getTurnTableFreeTime();
    tap("cj_bt_1.png");
    EXPECT_FALSE(wheel().getIsTableROtating());
    waitUntilGone("ZpLayer");
    EXPECT_TRUE(offersFreeSpin());

    scriptedHost().setVideoOutcome(VideoOutcome::None);
    relaunch();
    openWheel();
    tap("cj_bt_1.png");
    EXPECT_TRUE(wheel().getIsTableROtating());
    EXPECT_EQ(data().getMfCj(), 0);
    // The earned spin is spent without restarting the daily wait.
    EXPECT_EQ(data().getTurnTableFreeTime(), freeTime);
}

TEST_F(WheelTest, AClickedOrCancelledVideoEarnsNothing) {
    openWheelWithoutFreeSpin();
    for (void (*report)() : {hostReport::videoClicked, hostReport::videoCanceled}) {
        tap("cj_bt_1.png");
        ASSERT_TRUE(find("ZpLayer"));
        report();
        wait(2);
        EXPECT_FALSE(find("ZpLayer"));
        EXPECT_FALSE(offersFreeSpin());
    }
}

TEST_F(WheelTest, AClickInALaterVideoDoesNotCostItsReward) {
    openWheelWithoutFreeSpin();
    tap("cj_bt_1.png");
    waitUntilGone("ZpLayer");
    tapClose();

    tap("m_goldLableZs>shouye_tiao_1_5.png");
    tap("freead.png");
    // The click that costs the reward at the wheel must not do so here, once the wheel's own video
    // is over.
    hostReport::videoClicked();
    waitUntilGone("ZpLayer");
    EXPECT_EQ(data().getZuanshi(), 12);
}

} // namespace
