/*
 * Checks what follows a play: the score, the result dialog with its bonuses and level-ups, and the
 * result with stars. The reward of a play is booked at once while the labels catch up, so the
 * tests compare progress with what is shown. A bonus runs with the show and must be settled even
 * when the player leaves early.
 */
#include "tests/popups/PopupTest.h"

#include "Classes/popups/CShengJi2.h"
#include "Classes/popups/PlayScore.h"

#include <cmath>

namespace {

constexpr const char* kHomeButton = "fanhuishouye_1.png";
constexpr const char* kNextButton = "wc_t_19.png";

TEST(PlayScoreTest, FollowsSimilarityAndLevel) {
    // The last two numbers fit s × (110 + 20 × level) and 10 + s × (100 + 20 × level): for 0.8 at
    // level 3 that makes 136 and 138.
    EXPECT_EQ(scorePlay(0.8f, 3), (PlayScore{80, 8, 136, 138}));
    EXPECT_EQ(scorePlay(1, 1), (PlayScore{100, 10, 130, 130}));
    EXPECT_EQ(scorePlay(0.5f, 1), (PlayScore{50, 5, 65, 70}));
    EXPECT_EQ(scorePlay(0, 9), (PlayScore{0, 0, 0, 10}));
    for (const auto& [threshold, grade] : {std::pair{0.87f, 9}, {0.67f, 7}}) {
        EXPECT_EQ(scorePlay(threshold, 1).grade, grade);
        // The thresholds are inclusive: the nearest float below 0.87 already drops from 9 to 8.
        EXPECT_EQ(scorePlay(std::nextafter(threshold, 0.0f), 1).grade, grade - 1);
    }
}

class ResultTest : public PopupTest {
protected:
    std::string levelShown() const { return get("m_lvLabel").text(); }
    int timesPlayed(std::string_view sound) const {
        return static_cast<int>(std::ranges::count(playedEffects(), sound));
    }

    /// A perfect play at level 2 is worth 150 coins and 150 of the level's 300 experience.
    CCompareDlg* finishedResult() {
        startAtLevel(2);
        CCompareDlg* dialog = showResult(true);
        wait(2);
        return dialog;
    }
};

TEST_F(ResultTest, PaysAtOnceThenCountsUpCelebratesTheLevelAndOnlyThenLetsThePlayerGo) {
    startAtLevel(1);
    showResult(true);
    EXPECT_EQ(progress().getCurGold(), 130);
    EXPECT_EQ(progress().getExpValue(), 130);
    EXPECT_EQ(progress().getLevel(), 2);

    // Counted in frames, because the picture has to change exactly on the next one.
    step(47);
    EXPECT_TRUE(sees("mf3_14_t_6.png"));
    step();
    EXPECT_TRUE(sees("mf3_14_t_5.png"));
    EXPECT_FALSE(sees("mf3_14_t_6.png"));
    EXPECT_EQ(levelShown(), "1");

    // Too early, as the level-up is still to come; the 0 from getPfCs below shows that this tap
    // did not lead away.
    tap(kNextButton);
    waitFor("CShengJi2");
    EXPECT_EQ(levelShown(), "2");
    waitUntilGone("CShengJi2");
    EXPECT_EQ(progress().getPfCs(), 0);

    // The next button is released first and wins; the home button must not count as a second
    // departure.
    tapWithTwoFingers(kHomeButton, kNextButton);
    waitFor("CGameScene");
    EXPECT_EQ(progress().getPfCs(), 1);
    EXPECT_EQ(progress().getCurGold(), 130);
}

TEST_F(ResultTest, HomeWaitsBehindTheCover) {
    finishedResult();
    tap(kHomeButton);
    EXPECT_TRUE(sees("huanFxLayer"));
    // The cover has to stop this tap, or the game scene could open in place of the main one.
    tap(kNextButton);
    waitFor("CMainScene");
    EXPECT_EQ(progress().getPfCs(), 1);
}

TEST_F(ResultTest, TheNextCustomerWaitsHalfASecondWhenAnAdvertIsReady) {
    scriptedHost().setAnswer("isFullAdFinished", true);
    finishedResult();
    tap(kNextButton);
    wait(0.4f);
    EXPECT_TRUE(sees("CCompareDlg"));
    wait(0.2f);
    EXPECT_FALSE(sees("CCompareDlg"));
    waitFor("CGameScene");
}

TEST_F(ResultTest, ABonusRunsTheBarThroughEveryLevelItBrings) {
    // Coins come first in spite of the method's name. The 100 experience at which level 2 begins,
    // 150 for the play and 800 of bonus make 1050.
    finishedResult()->setAddExpAndCoin(150, 800);
    wait(1.3f);
    EXPECT_EQ(get("m_goldLabel").text(), "300");
    EXPECT_EQ(progress().getLevel(), 2);
    wait(0.95f);
    EXPECT_EQ(levelShown(), "3");
    wait(0.5f);
    EXPECT_EQ(levelShown(), "4");
    waitFor("CShengJi2");
    wait(8);
    EXPECT_EQ(progress().getCurGold(), 300);
    EXPECT_EQ(progress().getExpValue(), 1050);
}

TEST_F(ResultTest, ADoubleRewardDuringTheShowIsPaidOnceBesideTheBoosts) {
    startAtLevel(2);
    CCompareDlg* dialog = showResult(true, 1, 2);
    step(5);
    EXPECT_EQ(get("coinNumLabel").text(), "+20%");
    dialog->setAddExpAndCoin(dialog->getAddgold(), dialog->getAddExp());
    wait(12);
    // 150 for the play, 30 for one boost of 20%, and 150 for the doubling, which leaves the boost
    // out. In the experience below, 60 stands for two boosts.
    EXPECT_EQ(progress().getCurGold(), 150 + 30 + 150);
    EXPECT_EQ(progress().getExpValue(), 100 + 150 + 60 + 150);
    tap(kHomeButton);
    waitFor("CMainScene");
}

class LeavingTest : public ResultTest, public testing::WithParamInterface<std::tuple<std::string, float>> {};

TEST_P(LeavingTest, NeverLosesOrRepeatsABonus) {
    const auto& [way, seconds] = GetParam();
    // The experience becomes 100 + 150 + 150 = 400, exactly where level 3 begins, so a lost bonus
    // would also show in the level.
    finishedResult()->setAddExpAndCoin(150, 150);
    wait(seconds);
    if (way == "quit")
        relaunch();
    else
        tap(way == "home" ? kHomeButton : kNextButton);
    wait(3);
    EXPECT_FALSE(sees("CCompareDlg"));
    EXPECT_EQ(progress().getCurGold(), 300);
    EXPECT_EQ(progress().getExpValue(), 400);
    EXPECT_EQ(progress().getLevel(), 3);
}

// At 0.1 seconds the bonus has barely begun; at 1.3 its coins are counted but the level has not
// yet risen.
INSTANTIATE_TEST_SUITE_P(Result, LeavingTest,
                         testing::Combine(testing::Values("home", "next", "quit"), testing::Values(0.1f, 1.3f)));

TEST_F(ResultTest, TheLevelUpShowsWhatTheLevelBringsAndEndsByItself) {
    const std::vector<std::pair<int, std::vector<std::string>>> gifts{{2, {"mf_ic_6.png"}},
                                                                      {6, {"mf_ic_9.png", "shuzi.png"}},
                                                                      {7, {"goumai_rsj_2.png", "gradient_bimoren.png"}},
                                                                      {8, {"goumai_rsj_2.png", "mf_ic_11.png"}},
                                                                      {14, {"goumai_rsj_2.png"}},
                                                                      {15, {}}};
    for (const auto& [level, pictures] : gifts) {
        SCOPED_TRACE(level);
        startAtLevel(level);
        int ends = 0;
        shown<CShengJi2>()->m_endCallback = [&ends] { ++ends; };
        EXPECT_EQ(get("mf_td_9.png").text(), std::to_string(level));
        EXPECT_EQ(sees("sg_pic_7.png"), !pictures.empty());
        EXPECT_EQ(findNodes("goumai_gj_kuang.png").size(), pictures.size());
        for (const std::string& picture : pictures)
            EXPECT_TRUE(sees(picture)) << picture;
        // With the 0.3 seconds spent in shown, the end must fall between 2.45 and 2.9 seconds.
        wait(2.15f);
        EXPECT_EQ(ends, 0);
        wait(0.45f);
        EXPECT_EQ(ends, 1);
        EXPECT_FALSE(sees("CShengJi2"));
    }
}

TEST_F(ResultTest, ADyeThatWasNeverAskedForCountsAsAStar) {
    // No dyeColour is given, and together with the two met requests that still makes three stars.
    showStarResult({.firstTask = 1, .thirdTask = 27, .coins = 90, .firstMet = true, .thirdMet = true});
    wait(1.5f);
    EXPECT_EQ(get("lb").text(), "10");
    // The count stands at 10 of 90 here, so the button must not lead away yet.
    tap("ziyoumoshi_jiesuan_4_2.png");
    EXPECT_FALSE(sees("huanFxLayer"));
    wait(1.5f);
    EXPECT_EQ(get("lb").text(), "90");
    EXPECT_EQ(timesPlayed("music/star.wav"), 3);
    tap("ziyoumoshi_jiesuan_4_2.png");
    waitFor("CMainScene");
}

TEST_F(ResultTest, MissedRequestsBringNoStars) {
    // Here a dye is asked for and missed like the other two, so three misses sound.
    showStarResult({.firstTask = 6, .dyeColour = 3, .thirdTask = 1, .coins = 10});
    wait(3);
    EXPECT_EQ(timesPlayed("music/budagou.wav"), 3);
    EXPECT_EQ(timesPlayed("music/star.wav"), 0);
}

} // namespace
