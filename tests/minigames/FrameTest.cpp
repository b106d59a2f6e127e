/*
 * Checks what surrounds a mini game: the countdown, the clock, the score panel, the coins, the
 * selection screen and the top bar. Instead of playing, the tests start a game and write its score
 * and end flag directly; the frame notices them as time passes and brings up the panel. Nodes are
 * found by names and picture files, so renaming those breaks the lookups. Steps are in seconds of
 * game time, and the limits leave a little room on both sides of an expected moment.
 */
#include "Classes/bridge/CPlatformDelegate.h"
#include "Classes/minigames/CMiNiGameSelectView.h"
#include "tests/minigames/MiniGameTest.h"

#include <algorithm>

namespace {

using FrameTest = MiniGameTest;

TEST_F(FrameTest, ANewPlayerHasTheSameCoinsHereAsEverywhere) {
    open("empty");
    open("mini-games");
    EXPECT_EQ(get("counter").text(), "200");

    auto* game = make<CMiniGame>();
    playMiniGame(*game, MiniGameKind::Sorting);
    // The score is written before the end flag, so it is in place when the frame reacts. Seven
    // points pay 14 coins, which takes the counter from 200 to 214.
    game->m_score = 7;
    game->m_isOver = true;
    waitFor("CScorePanel");
    EXPECT_EQ(get("score").text(), "7");
    EXPECT_EQ(get("best").text(), "7");
    EXPECT_EQ(get("award").text(), "14");
    wait(5);
    tap("CScorePanel>x_bt_3.png");
    EXPECT_EQ(get("counter").text(), "214");
}

TEST_F(FrameTest, TheGameWaitsForTheCountdownAndEndsWithTheClock) {
    const auto& game = start<CMiniGame>(MiniGameKind::OddPicture);
    tap("x_t_3.png");
    wait(2);
    // The button is off during a countdown, which therefore does not start over.
    tap("x_t_3.png");
    // Together with the 2 s before, this is 3.7 s into the countdown, and 0.4 s later the game has
    // begun. Had the second tap started the countdown over, the game would still be waiting then.
    wait(1.7f);
    EXPECT_FALSE(game.m_isStarted);
    wait(0.4f);
    EXPECT_TRUE(game.m_isStarted);

    const auto ticksHeard = [&] { return std::ranges::count(playedEffects(), "music/counter.wav"); };
    // The ticking belongs to the last seconds: none has sounded while the clock shows 7, and at
    // least six have by 0.
    wait(37.3f);
    EXPECT_EQ(get("clock").text(), "7");
    EXPECT_EQ(ticksHeard(), 0);
    waitFor("CScorePanel");
    EXPECT_EQ(get("clock").text(), "0");
    EXPECT_GE(ticksHeard(), 6);
    // A round that ends without points must not store a best score.
    EXPECT_FALSE(store().contains("littlegame_0_best"));
}

TEST_F(FrameTest, AHeldClockHoldsTheEndAndLeavingPaysNothing) {
    auto& game = start<CMiniGame>(MiniGameKind::Bird);
    // The clock is stopped first, so the end flag set next has no effect for as long as it stays
    // stopped.
    game.m_isClockRunning = false;
    game.m_isOver = true;
    game.m_score = 9;
    wait(2);
    EXPECT_EQ(get("counter").text(), "0");
    EXPECT_EQ(find("CScorePanel"), nullptr);

    // Two back keys arrive before the next frame. The second must not leave the scene below as
    // well, which would quit the program.
    frame().onkeyBack();
    frame().onkeyBack();
    step();
    EXPECT_FALSE(director().quitting());
    EXPECT_EQ(scene<CLittleGameScene>(), nullptr);
    EXPECT_FALSE(store().contains("addGold"));
}

TEST_F(FrameTest, TheSelectionAnswersAgainAfterATipIsClosed) {
    open("empty");
    open("mini-games");
    tap("yx_bg_2.png@1");
    // The back key comes right after the pick and must not take the opening tip away: its button
    // is tapped half a second later. Closing the tip has to make the list answer again, or the
    // second pick would do nothing.
    scene<CMiNiGameSelectView>()->onkeyBack();
    wait(0.5f);
    tap("CMiniGamePlayTipDlg>x_bt_4.png");
    tap("yx_bg_2.png@3");
    wait(0.5f);
    tap("x_t_20.png");
    EXPECT_NE(find("CMiniGameFlyBird"), nullptr);
}

TEST_F(FrameTest, TheTopBarMovesBelowABanner) {
    scriptedHost().setAnswer("getBannerHeight", 100.0f);
    start<CMiniGame>(MiniGameKind::Memory);
    CPlatformDelegate& platform = CPlatformDelegate::getInstance();
    platform.onBannerShow();
    wait(0.5f);
    // Without this check a height of zero could let the next one pass for a bar that had not
    // moved.
    EXPECT_GT(platform.getBannerHeight(), 0);
    EXPECT_LT(get("counter").windowBounds().maxY(), frame().height() - platform.getBannerHeight());
}

TEST_F(FrameTest, AFingerLeftOnTheRestartButtonStartsNothingBehindTheScore) {
    auto& game = start<CMiniGame>(MiniGameKind::Memory);
    // The finger goes down before the round ends and lifts when the panel is already up. A click
    // at that lift would start a new round and clear the end flag.
    down(visibleCenter(get("x_t_3.png")));
    game.m_isOver = true;
    waitFor("CScorePanel");
    up();
    EXPECT_TRUE(game.m_isOver);
}

} // namespace
