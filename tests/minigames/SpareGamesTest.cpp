// The games and dialogs that no screen opens.
#include "Classes/minigames/CBallTable.h"
#include "Classes/minigames/CMiniGamePinTu.h"
#include "Classes/minigames/CMiniGameRotationBall.h"
#include "Classes/minigames/stopDialog.h"
#include "tests/minigames/MiniGameTest.h"

#include <map>
#include <queue>

namespace {

// One step of a piece: positive columns lead right, positive rows lead up.
struct Move {
    int piece;
    int columns;
    int rows;
};

// Searches breadth first, so the first way found to an arrangement is a shortest one; ways also
// marks what has been seen. A solved start gives an empty list, so callers that take its front
// rely on deals never being solved.
std::vector<Move> shortestSolution(const SlidingPuzzle& start) {
    std::map<SlidingPuzzle::Cells, std::vector<Move>> ways{{start.cells(), {}}};
    std::queue<SlidingPuzzle> pending({start});
    for (; !pending.empty() && !pending.front().isSolved(); pending.pop()) {
        const SlidingPuzzle from = pending.front();
        for (const int piece : from.cells()) {
            // Tries every direction for every piece; slide turns down those that do not lead into
            // the gap.
            for (const Move move : {Move{piece, 1, 0}, {piece, -1, 0}, {piece, 0, 1}, {piece, 0, -1}}) {
                SlidingPuzzle next = from;
                if (!next.slide(piece, move.columns, move.rows) || ways.contains(next.cells()))
                    continue;
                (ways[next.cells()] = ways[from.cells()]).push_back(move);
                pending.push(next);
            }
        }
    }
    return ways.at(SlidingPuzzle::kSolution);
}

class SpareGamesTest : public MiniGameTest {
protected:
    void play(const Move& move) {
        const Vec2 tile = get("CMiniGamePinTu>" + std::to_string(move.piece)).position();
        // 40 units are well short of the 206 between two tiles: the drag gives the direction, and
        // the tile goes the rest of the way.
        drag({tile, tile + Vec2(move.columns, move.rows) * 40.0f});
        wait(0.2f);
    }

    /// The rings are drawn outermost first, and turn, so the finger comes and goes within one frame.
    void tapOuterBall(int tag) {
        const Vec2 ball = visibleCenter(get("CBallTable[1]>vktUISpriteEx@" + std::to_string(tag)));
        engine::input().touchDown(0, ball);
        engine::input().touchUp(0, ball);
    }
};

TEST_F(SpareGamesTest, ThePuzzleIsSolvedByDragsThatCostAPointEach) {
    const auto& game = start<CMiniGamePinTu>(MiniGameKind::SlidingPuzzle);
    const std::vector<Move> moves = shortestSolution(game.puzzle());
    // The gap lies on the other side of the piece, so this drag must move nothing and cost
    // nothing.
    play({moves.front().piece, -moves.front().columns, -moves.front().rows});
    for (const Move& move : moves)
        play(move);
    waitFor("CScorePanel");
    EXPECT_EQ(game.m_score, 200 - std::ssize(moves));
    // In the solved picture, pieces 0 and 8 are two columns and two rows apart, at 206 units each.
    EXPECT_EQ(get("CMiniGamePinTu>0").position() + Vec2(412, -412), get("CMiniGamePinTu>8").position());
}

TEST_F(SpareGamesTest, ARestartedPuzzleHasNewTilesThatWaitForTheCountdown) {
    const auto& game = start<CMiniGamePinTu>(MiniGameKind::SlidingPuzzle);
    tap("x_t_3.png");
    // Stops short of the 4.15 seconds of the countdown. The refused drag adds 0.2 and the later
    // wait 1, which makes 4.3, so the same drag then counts.
    wait(3.1f);
    EXPECT_EQ(game.children().size(), 9U);
    const Move first = shortestSolution(game.puzzle()).front();
    play(first);
    EXPECT_EQ(game.m_score, 200);
    wait(1);
    play(first);
    EXPECT_EQ(game.m_score, 199);
}

TEST_F(SpareGamesTest, TheOddBallScoresOnceAndMakesRoomForANewRing) {
    const auto& game = start<CMiniGameRotationBall>(MiniGameKind::BallRings);
    for (int i = 0; i < 4; ++i) {
        tapOuterBall(CBallTable::kOddBallTag);
        // A second tap before the new ring has come must bring nothing, or the score would pass 4.
        tapOuterBall(CBallTable::kOddBallTag);
        wait(0.4f);
    }
    EXPECT_EQ(game.m_score, 4);
    EXPECT_EQ(game.children().size(), 3U);
}

TEST_F(SpareGamesTest, AWrongBallCostsFiveSecondsOrTheGame) {
    start<CMiniGameRotationBall>(MiniGameKind::BallRings);
    // 9 seconds pay for one wrong ball and leave 4, less than the 5 that the next one costs, so
    // the second ends the game.
    frame().m_timeLeft = 9;
    tapOuterBall(0);
    EXPECT_FLOAT_EQ(frame().m_timeLeft, 4);
    EXPECT_EQ(scriptedHost().callsTo("doShake").size(), 1U);
    wait(0.4f);
    tapOuterBall(0);
    wait(0.25f);
    EXPECT_NE(find("CScorePanel"), nullptr);
}

TEST_F(SpareGamesTest, TheCoinPromptLeadsToTheGamesAgainAndAgainAndToTheExchange) {
    open("empty");
    open("coins-short");
    for (int visit = 0; visit < 2; ++visit) {
        tap("tankuang_jinbi_1_3.png");
        waitFor("CMiNiGameSelectView");
        tap("x_bt_4.png");
        waitFor("CPlayMiNiGameDialog");
    }
    tap("tankuang_jinbi_1_4.png");
    EXPECT_EQ(waitFor("AddGoldDialog").opacity(), 10);
}

TEST_F(SpareGamesTest, TheStopDialogStopsAWholeTree) {
    auto& game = start<CMiniGameRotationBall>(MiniGameKind::BallRings);
    // The ring must be turning beforehand, or the last check would prove nothing.
    ASSERT_TRUE(game.children().back()->hasActions());
    make<stopDialog>()->show();
    // A null root has to be put up with. The next call starts at the frame and must reach the ring
    // further down the tree.
    stopDialog::onStopAllActions(nullptr);
    stopDialog::onStopAllActions(&frame());
    EXPECT_FALSE(game.children().back()->hasActions());
}

} // namespace
