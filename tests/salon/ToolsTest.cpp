/*
 * Checks what the tools do to a hair piece, and how a stroke behaves when it is cut short,
 * disturbed or replayed. Most tests start in free play, remember the state of a piece, work on it
 * by touch through the SalonTest helpers, and compare afterwards. The length limits are tested on
 * the hairdressing functions directly, without touches. Waits matter throughout, since a stroke
 * goes on after the finger has lifted and its effect shows only later.
 */
#include "tests/salon/SalonTest.h"

#include "Classes/mycode/Tools.h"
#include "Classes/salon/Hairdressing.h"
#include "Classes/salon/Tool.h"

namespace {

using enum ToolKind;
using testing::HasSubstr;

class Tools : public SalonTest {
protected:
    // Less than one unit away counts as home, which leaves room for rounding at the end of a
    // movement.
    static bool isHome(const CTool& tool) { return distanceBetween(tool.position(), tool.m_homePos) < 1; }
};

TEST_F(Tools, EachChangesThePieceUnderItAndReplayUndoesAll) {
    startFreePlay();
    CHair* piece = customer().getHairLeft();
    const PieceLook natural = piece->look();
    // The neighbour's look is kept as well, to prove that a whole series of strokes on the left
    // piece does not spill over to the right one.
    const PieceLook neighbour = customer().getHairRight()->look();

    use(Growth, piece);
    const int grown = piece->getHairLength();
    // Growth adds one step but stops at 4: a natural length of 3 gives 4, and a natural length of
    // 4 stays 4.
    EXPECT_EQ(grown, std::min(natural.length + 1, 4));
    use(Scissors, piece);
    EXPECT_EQ(piece->getHairLength(), grown - 1);
    use(Thinning, piece);
    EXPECT_TRUE(piece->getIsShao());
    // The three irons work on the same piece in turn, so each has to replace the type that the one
    // before it left.
    for (const auto& [tool, type] : {std::pair{CurlIron, kHairTypeCurly}, std::pair{WaveIron, kHairTypeWavy},
                                     std::pair{Straightener, kHairTypeStraight}}) {
        use(tool, piece);
        EXPECT_EQ(piece->getHairType(), type);
    }
    // The picture's name carries the length, which is one less than after the growth because of
    // the scissors.
    EXPECT_EQ(piece->name(), format("hair1/A4_middle_a_%d.png", grown - 1));
    choose(ColorBrush, 3);
    use(ColorBrush, piece);
    EXPECT_EQ(piece->getHairColor(), progress().getAllHairColors()[3]);
    use(Braid, piece);
    EXPECT_EQ(customer().getHairRight()->look(), neighbour);

    // Replay has to restore the look, remove the braid and return to the page with the scissors,
    // all at once.
    replay();
    EXPECT_EQ(piece->look(), natural);
    EXPECT_EQ(piece->opacity(), 255);
    EXPECT_TRUE(customer().braids().empty());
    EXPECT_TRUE(find("icon/mf_it_4.png"));
}

TEST_F(Tools, LengthsStopAtTheirLimits) {
    startFreePlay();
    const struct {
        CHair* piece;
        int longest;
        int shortestLowBraid;
    } cases[] = {
        {customer().getHairBack(), 4, 1}, {customer().getHairRight(), 4, 2}, {customer().getHairTopLeft(), 5, 3}};
    const auto often = [](void (*work)(CHair&), CHair* piece) {
        // Six strokes are more than the widest range, 1 to 5, needs, so the last ones push against
        // the limit whatever the length was before.
        for (int times = 0; times < 6; ++times)
            work(*piece);
        return piece->getHairLength();
    };
    for (const auto& each : cases) {
        EXPECT_EQ(often(cutHair, each.piece), 1);
        EXPECT_EQ(often(growHair, each.piece), each.longest);
        // The piece is at its longest here, so growing cannot change the length, and the name
        // shows whether the thinning was undone.
        thinHair(*each.piece);
        growHair(*each.piece);
        EXPECT_THAT(each.piece->name(), HasSubstr("/A1_")) << "growth at full length still undoes the thinning";

        // A braid has its own lower limit. Cutting goes through the braid's piece and stops at 1,
        // 2 or 3, depending on where the hair sits, while loose hair goes down to 1.
        each.piece->setBzLength(kMaxBraidLevel, true);
        each.piece->updatePixelDataBzShow(true);
        EXPECT_EQ(often(cutHair, each.piece->getBianZiForHair()), each.shortestLowBraid);
    }
}

TEST_F(Tools, ABraidShowsThePieceThatItIsMadeOf) {
    startFreePlay();
    CHair* left = customer().getHairLeft();
    // This first hold only finds out where the left piece can be reached. Moving to the bottom
    // edge before the lift keeps it from being braided already.
    const Vec2 overLeft = holdOver(Braid, left);
    move({windowCenter().x, 0});
    up();
    wait(0.5f);

    holdOver(Braid, customer().getHairTopRight());
    // The braid tool has selected the top right piece by now. Coming back to the left one must
    // switch the braid over to it, picture included.
    move(overLeft);
    up();
    wait(1);
    ASSERT_TRUE(left->getBianZiForHair());
    EXPECT_THAT(left->getBianZiForHair()->name(), HasSubstr("middle_a"));
}

TEST_F(Tools, DyeingABraidLeavesNoPatchOfTheOldColour) {
    store().setString("gradient", "1,1,1,1,1,");
    startFreePlay();
    CHair* left = customer().getHairLeft();
    use(Braid, left);
    choose(GradientComb, 1);
    use(GradientComb, left->getBianZiForHair());

    std::vector<Rgb> pair;
    progress().getGradientHairColors(pair, 1);
    // A braided piece is drawn from three parts: the hair, the braid and the fill behind them.
    // Dyeing the braid has to give all three the same pair of colours, or the old one would show
    // through.
    for (const CHair* part : {left, left->getBianZiForHair(), customer().fillAt(CHair::HairPosLeft)}) {
        EXPECT_EQ(part->getHairColor(), pair[0]);
        EXPECT_EQ(part->getGradientColor(), pair[1]);
    }
}

TEST_F(Tools, ALiftOverAPieceButNearTheStartSendsTheToolHome) {
    startFreePlay();
    CHair* piece = customer().getHairLeft();
    // Read before the tool is picked up, because its bounds move along with the finger.
    const Vec2 start = showTool(Thinning).windowBounds().center();
    holdOver(Thinning, piece);
    // A lift that is reported somewhere else than the last move.
    engine::input().touchUp(0, start + Vec2(15, 0));
    wait(1);
    EXPECT_FALSE(piece->getIsShao());
    EXPECT_TRUE(isHome(showTool(Thinning)));
    // The same stroke with an ordinary lift does thin the piece, so the first one failed because
    // of where the lift was.
    use(Thinning, piece);
    EXPECT_TRUE(piece->getIsShao());
}

TEST_F(Tools, TheLiftOfAFingerThatASecondOneEndedDoesNotStopTheCut) {
    startFreePlay();
    CHair* piece = customer().getHairLeft();
    // Growing first makes sure that there is a step of length for the scissors to take.
    use(Growth, piece);
    const int length = piece->getHairLength();
    holdOver(Scissors, piece);
    // The second finger lands while the scissors are over the piece, and the cut begins. What the
    // first finger does from then on must neither stop the cut nor add another, so the length
    // drops by exactly one.
    down({360, 1000}, 1);
    wait(0.3f);
    move({100, 300});
    up();
    up(1);
    wait(1.2f);
    EXPECT_EQ(piece->getHairLength(), length - 1);
    EXPECT_EQ(showTool(Scissors).opacity(), 255);
    EXPECT_TRUE(isHome(showTool(Scissors)));
}

TEST_F(Tools, ATouchThatIsCalledOffLetsGoOfTheTool) {
    startFreePlay();
    CTool& scissors = showTool(Scissors);
    down(scissors.windowBounds().center());
    move({windowCenter().x, 0});
    // Called on the scene directly, in place of a lift, while the tool hangs away from its home.
    salon().TouchCancel(Touch{});
    wait(0.3f);
    EXPECT_TRUE(isHome(scissors));
}

TEST_F(Tools, AStrokeBlocksPagingAndEndsHarmlesslyAfterAReplay) {
    startFreePlay();
    CHair* piece = customer().getHairLeft();
    holdOver(Thinning, piece);
    up();
    // The stroke is still running, so the page must not turn. A left button would show that the
    // first page had been left.
    tap("m_rightBtn");
    EXPECT_FALSE(find("m_leftBtn"));
    replay();
    // Together with the wait inside replay this is 1.6 seconds, longer than the 1.3 of a stroke,
    // so a late effect of the thinning would show by now.
    wait(1);
    EXPECT_FALSE(piece->getIsShao());
    EXPECT_EQ(showTool(Thinning).picture(), "icon/mf_it_5.png");
}

TEST_F(Tools, ALockedToolIsLentForAVideo) {
    store().setInt(kLevelKey, 1);
    scriptedHost().setVideoOutcome(VideoOutcome::Viewed);
    startFreePlay();
    tap(showTool(Thinning));
    wait(0.5f);
    tap("CNeedToolUnlockLevelDialog>adSp.png");
    waitUntilGone("CNeedToolUnlockLevelDialog");
    use(Thinning, customer().getHairLeft());
    EXPECT_TRUE(customer().getHairLeft()->getIsShao());

    // Opening the salon anew ends the loan: the tool is locked again.
    startFreePlay();
    EXPECT_TRUE(isLocked(showTool(Thinning)));
}

TEST_F(Tools, TheTutorialIgnoresOtherToolsAndStillTurnsThePage) {
    store().setInt("YinDao", kTutorialRunning);
    open("salon-restyle");
    use(Scissors, customer().getHairLeft());
    tap(showTool(Growth));
    tap("m_rightBtn");
    wait(0.6f);
    EXPECT_TRUE(find("icon/mf_it_7.png"));
    // The way back is closed during the tutorial, so the same page stays in sight.
    tap("m_leftBtn");
    wait(0.6f);
    EXPECT_TRUE(find("icon/mf_it_7.png"));
}

} // namespace
