/*
 * Checks how dye from the player's own tubes is counted while hair is being dyed. A piece holds
 * one unit of the tube whose colour it wears and gives it back when it is dyed otherwise or hidden
 * by an updo. The usable units change with every such step, while the made units drop only when
 * the salon is finished.
 */
#include "tests/salon/SalonTest.h"

#include "Classes/progress/Tubes.h"
#include "Classes/salon/Tool.h"

namespace {

using enum ToolKind;

/// Hides the two top pieces.
constexpr int kBunStyle = 1;

class Tubes : public SalonTest {
protected:
    // Tube 1 has two units of colour 12, tube 2 one unit of colour 20. The tests count from these
    // numbers.
    Tubes() {
        giveTube(2, 12);
        giveTube(1, 20);
        store().setString("zx", "1,1,1,1,1,1,1,1,1,1,1,1,1,1,");
        store().setString("gradient", "1,");
    }
    static int usable(int tube) { return readTube(tube).usableUnits; }
    static int made(int tube) { return readTube(tube).madeUnits; }
    std::string unitsShown() const { return get("lb").text(); }
};

TEST_F(Tubes, EachPieceHoldsOneUnitOfTheTubeItWears) {
    startFreePlay();
    CHair* left = customer().getHairLeft();
    CHair* right = customer().getHairRight();
    chooseTube(1);
    use(ColorBrush, left);
    // The second stroke on the same piece is free: 2 - 1 leaves 1, not 0.
    use(ColorBrush, left);
    EXPECT_EQ(unitsShown(), "1");
    use(ColorBrush, right);
    EXPECT_EQ(get("set1>GlyphLabel").text(), "/2");

    CTool& brush = showTool(ColorBrush);
    // Both pieces hold a unit of tube 1, so none is left and the brush must not follow the finger.
    down(brush.windowBounds().center());
    move({360, 700});
    EXPECT_LT(distanceBetween(brush.position(), brush.m_homePos), 1) << "an empty brush stays";
    up();

    chooseTube(2);
    use(ColorBrush, left);
    // The left piece has changed tubes: tube 1 gets one unit back and has 1, tube 2 has given its
    // single one and has 0.
    EXPECT_EQ(std::pair(usable(1), usable(2)), std::pair(1, 0));
    choose(GradientComb, 0);
    use(GradientComb, left);
    EXPECT_EQ(unitsShown(), "1");
    EXPECT_FALSE(find("set2"));
    choose(ColorBrush, 1);
    use(ColorBrush, right);
    EXPECT_EQ(usable(1), 2);
    EXPECT_FALSE(find("lb") || find("set1"));
    // A tube still counts when none of its colour is worn any more.
    EXPECT_EQ(tubeCount(), 2);
}

TEST_F(Tubes, OnlyTheFinishUsesThemUp) {
    startFreePlay();
    chooseTube(1);
    use(ColorBrush, customer().getHairLeft());
    tap("sy/huishouye_anniu_1.png");
    tap("tuichuyouxi_1_4.png");
    // Leaving by the menu drops the scene without finishing, so the unit that was worn is not
    // lost.
    waitUntil([this] { return !scene<CGameScene>(); });
    EXPECT_EQ(made(1), 2);

    startFreePlay();
    chooseTube(1);
    EXPECT_EQ(unitsShown(), "2");
    use(ColorBrush, customer().getHairLeft());
    finish();
    EXPECT_EQ(std::pair(made(1), made(2)), std::pair(1, 1));
}

TEST_F(Tubes, AnUpdoFreesTheUnitsOfWhatItHidesAndTakesOneItself) {
    startFreePlay();
    chooseTube(1);
    use(ColorBrush, customer().getHairTopLeft());
    use(ColorBrush, customer().getHairTopRight());
    choose(UpdoBox, kBunStyle);
    // The updo hides the two dyed top pieces, so their units return: 0 + 2 is 2.
    EXPECT_EQ(unitsShown(), "2");
    use(ColorBrush, customer().getZaoXing2());
    EXPECT_EQ(unitsShown(), "1");
    // Dyeing one part of the updo colours the other as well, and both together cost a single unit.
    EXPECT_EQ(customer().getZaoXing1()->getHairColor(), progress().getAllHairColors()[12]);
    // Choosing the same style again takes the updo off. Its unit comes back, but the two top
    // pieces need theirs: 1 + 1 - 2 is 0.
    choose(UpdoBox, kBunStyle);
    EXPECT_EQ(unitsShown(), "0");
}

TEST_F(Tubes, ReplayForgetsTheUpdoAndWhatItSetAside) {
    startFreePlay();
    chooseTube(1);
    use(ColorBrush, customer().getHairTopLeft());
    use(ColorBrush, customer().getHairLeft());
    choose(UpdoBox, kBunStyle);
    replay();
    EXPECT_EQ(usable(1), 2);
    EXPECT_EQ(customer().getzaoXing(), 0);

    // A different updo after the replay must not give back units for pieces that were dyed before
    // it, which would push tube 1 above 2.
    choose(UpdoBox, 3);
    EXPECT_EQ(usable(1), 2);
    EXPECT_FALSE(find("set1"));
}

TEST_F(Tubes, PuttingBackMoreThanIsLeftNeitherGoesBelowZeroNorMakesAUnit) {
    startFreePlay();
    chooseTube(2);
    use(ColorBrush, customer().getHairTopLeft());
    choose(UpdoBox, kBunStyle);
    // The unit that the bun set free goes to the left piece. When the bun comes off, the top left
    // piece wants it too, and 0 - 1 must stay 0.
    use(ColorBrush, customer().getHairLeft());
    choose(UpdoBox, kBunStyle);
    EXPECT_EQ(unitsShown(), "0");

    choose(UpdoBox, kBunStyle);
    EXPECT_EQ(unitsShown(), "0") << "the left piece still wears the only unit";
    choose(UpdoBox, kBunStyle);
    finish();
    EXPECT_EQ(made(2), 0);
}

} // namespace
