/*
 * Checks what the clock resets in the stored progress, along with the limits on props, best scores
 * and the rating prompt. A new day is noticed when the model loads, not when the clock moves, so
 * those tests relaunch or reload after changing the time or the stamp. The free spin, video and
 * reward timers follow the clock without a restart.
 */
#include "tests/progress/ProgressTest.h"

namespace {

using Calendar = ProgressTest;

TEST_F(Calendar, ANewDayIsSeenAtTheNextLaunchAndOnlyOnce) {
    setClock("2025-03-05T10:00:00");
    launch();
    EXPECT_EQ(progress().getXinTao(), 2);
    EXPECT_EQ(store().getString("refrenchRewardTimeRw"), "2025_3_5");
    EXPECT_EQ(progress().getRefrenchRolePropNum(), 3);
    EXPECT_EQ(progress().getSongSg(), 0);

    // These values differ from what a new day sets, so a second reset on the same day would be
    // visible.
    progress().setSongSg(1);
    progress().setXinTaoLingqu(0);
    progress().setPfKy(kRatingHandled);
    relaunch();
    EXPECT_EQ(progress().getRefrenchRolePropNum(), 3);
    EXPECT_EQ(progress().getXinTaoLingqu(), 0);

    // Only 14 hours and one second have passed since the first launch, but the date has changed,
    // and that is what counts. The props go from 3 to 6, while the relaunch on the same day added
    // none.
    setClock("2025-03-06T00:00:01");
    EXPECT_EQ(progress().getSongSg(), 1);
    relaunch();
    EXPECT_EQ(progress().getRefrenchRolePropNum(), 6);
    EXPECT_EQ(progress().getSongSg(), 0);
    EXPECT_EQ(progress().getXinTaoLingqu(), 1);
    EXPECT_EQ(progress().getPfKy(), kRatingNotDue);
    EXPECT_EQ(progress().getXinTaoTime(), 14);
}

TEST_F(Calendar, OnlyAnEarlierOrUnreadableStampIsDue) {
    setClock("2026-02-03T12:00:00");
    // Year, month and day are compared as numbers in that order: 2026_1_28 is due on 2026_2_3
    // although 28 is greater than 3. A stamp without a day is due, a surplus fourth part does no
    // harm, and a future date is not due.
    const std::map<std::string, bool> isDue{{"2025_12_31", true}, {"2026_1_28", true},   {"2026_2", true},
                                            {"nonsense", true},   {"2026_2_3_9", false}, {"2026_2_4", false},
                                            {"2027_1_1", false}};
    for (const auto& [stamp, due] : isDue) {
        progress().setSongSg(1);
        // Written straight to the store, so the model learns of it only when it is reloaded.
        store().setString("refrenchRewardTimeRw", stamp);
        EXPECT_EQ(reloaded().getSongSg() == 0, due) << stamp;
    }
}

TEST_F(Calendar, TheFreeSpinComesBackAfterADay) {
    setClock("2025-06-01T08:00:00");
    EXPECT_TRUE(progress().canTurnTableFree());
    progress().updateTurnTabelFreeTime();
    // Exactly 24 hours are not enough; the spin returns one second later.
    setClock("2025-06-02T08:00:00");
    EXPECT_FALSE(progress().canTurnTableFree());
    setClock("2025-06-02T08:00:01");
    EXPECT_TRUE(progress().canTurnTableFree());
}

TEST_F(Calendar, TheVideoAndRewardTimersRunOutBeforeTheyStartAgain) {
    setClock("2025-06-01T08:00:00");
    progress().updatePlayVedioAdTime();
    progress().loginReward();
    const int rewardTime = store().getInt("refrenchRewardTime");
    setClock("2025-06-01T08:30:00");
    EXPECT_FALSE(progress().canPlayVedio());
    progress().loginReward();
    EXPECT_EQ(store().getInt("refrenchRewardTime"), rewardTime);

    // At exactly 24 hours both timers have run out, unlike the free spin. The call after half an
    // hour left the stored reward time alone, and this one moves it on by 86,400 seconds.
    setClock("2025-06-02T08:00:00");
    EXPECT_TRUE(progress().canPlayVedio());
    progress().loginReward();
    EXPECT_EQ(store().getInt("refrenchRewardTime"), rewardTime + 24 * 60 * 60);
}

TEST_F(Calendar, PropsAndBestScoresHaveAFloor) {
    progress().setCurExpPropNum(-2);
    progress().setCurCoinPropNum(5);
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(store().getInt("curExpPropNum", -1), 0);
    EXPECT_FALSE(progress().isPropUnLocked(1));
    EXPECT_EQ(progress().getPropNum(2), 5);

    for (const int score : {20, 50, 30})
        progress().setLittleGameBestScore(1, score);
    EXPECT_EQ(store().getInt("bestScore_1"), 50);
}

TEST_F(Calendar, TheFifthCustomerBringsTheRatingPromptUntilThePlayerHasRated) {
    for (int customer = 1; customer <= 4; ++customer)
        progress().countFinishedCustomer();
    EXPECT_EQ(progress().getPfKy(), kRatingNotDue);
    progress().countFinishedCustomer();
    EXPECT_EQ(progress().getPfKy(), kRatingDue);

    progress().setPfWc(1);
    progress().setPfKy(kRatingHandled);
    // The old stamp makes the reload start a new day, which would otherwise set PfKy back to not
    // due. With PfWc set, neither that nor another customer may bring the prompt back.
    store().setString("refrenchRewardTimeRw", "2020_1_1");
    reloaded().countFinishedCustomer();
    EXPECT_EQ(progress().getPfKy(), kRatingHandled);
}

} // namespace
