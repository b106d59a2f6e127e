/*
 * Checks the dye code channel by channel against values from a slow reference blend or worked out
 * by hand. Pictures are built in memory, tinted in place and read back; just the tube test needs
 * an open scene. Grey 128 is the usual test pixel because a dye channel of at most 128 comes out
 * of the full-strength blend unchanged on it.
 */
#include "Classes/customer/Dye.h"

#include "Classes/progress/Tubes.h"
#include "tests/customer/CustomerTest.h"

#include <climits>

namespace {

constexpr Rgba kGrey{128, 128, 128, 255};

/// The blend spelled out, to hold the fast pass against.
int plainBlend(int dye, int pixel, int alpha) {
    // Each key is the highest alpha of its band, so lower_bound finds the band: alpha 49 gives 65
    // percent, alpha 50 gives 70. Dye 200 at alpha 100 becomes 150, which on pixel 128 blends to
    // 255 - (105 * 127 >> 7) = 151.
    const std::map<int, int> percentUpTo{{49, 65},  {79, 70},  {109, 75}, {139, 80},
                                         {169, 85}, {209, 90}, {239, 95}, {255, 100}};
    dye = dye * percentUpTo.lower_bound(alpha)->second / 100;
    return dye <= 128 ? (dye * pixel) >> 7 : 255 - (((255 - dye) * (255 - pixel)) >> 7);
}

TEST(Dye, EveryPixelValueAndAlphaGivesTheExactBytes) {
    // Every value meets every alpha: in even rows among its like, in odd rows among other alphas.
    Image all(257, 512);
    for (int alpha = 0; alpha < 256; ++alpha) {
        for (int value = 0; value < 256; ++value) {
            const Rgb grey = Rgb::fromHex(0x010101 * value);
            all.at(value + 1, 2 * alpha) = withAlpha(grey, alpha);
            all.at(value + 1, 2 * alpha + 1) = withAlpha(grey, alpha + 7 * value);
        }
    }
    for (const Rgb color : {Rgb{0, 128, 255}, Rgb{127, 129, 200}, Rgb{1, 254, 136}}) {
        for (const dye::Tint& tint : {dye::Tint{color}, dye::flatTint(color)}) {
            Image dyed = all;
            dye::tintImage(dyed, tint);
            for (std::size_t index = 0; index < all.pixels.size(); ++index) {
                const Rgba before = all.pixels[index];
                // A flat tint ignores the pixel's alpha and blends at the full 100 percent.
                const int alpha = tint.edges == dye::Edges::Flat ? 255 : before.a;
                const auto blend = [&](int dye) { return static_cast<std::uint8_t>(plainBlend(dye, before.r, alpha)); };
                const Rgba expected{blend(color.r), blend(color.g), blend(color.b), before.a};
                ASSERT_EQ(dyed.pixels[index], before.a == 0 ? before : expected) << index;
            }
        }
    }
}

TEST(Dye, AGradientRunsUpTheRowsThatShowOrAcrossAllColumns) {
    const Rgb first{0, 100, 0};
    const Rgb second{100, 0, 0};
    Image image(3, 5, kGrey);
    for (int column = 0; column < 3; ++column)
        image.at(column, 0).a = image.at(column, 1).a = 0;
    Image upwards = image;
    dye::tintImage(upwards, {first, second});
    EXPECT_EQ(upwards.at(0, 4).rgb(), first);
    // Rows 0 and 1 are transparent, so the gradient spans rows 4 to 2 and row 3 is its midpoint.
    EXPECT_EQ(upwards.at(0, 3).rgb(), (Rgb{50, 50, 0}));
    EXPECT_EQ(upwards.at(0, 2).rgb(), second);

    dye::tintImage(image, dye::flatTint(first, second));
    EXPECT_EQ(image.at(0, 3).rgb(), first);
    EXPECT_EQ(image.at(2, 3).rgb(), second);
}

TEST(Dye, WhiteAndDegeneratePicturesAreHarmless) {
    Image dot(1, 1, kGrey);
    // A white first colour means undyed, even with a second colour. The plain blend would have
    // turned 128 into 255.
    dye::tintImage(dot, {kWhite, kRed});
    EXPECT_EQ(dot.at(0, 0), kGrey);

    for (const dye::Tint& tint : {dye::Tint{{9, 9, 9}, kRed}, dye::flatTint({9, 9, 9}, kRed)}) {
        Image single = dot;
        Image none;
        dye::tintImage(single, tint);
        dye::tintImage(none, tint);
        EXPECT_EQ(single.at(0, 0).rgb(), (Rgb{9, 9, 9}));
    }
}

TEST(Dye, ShadesMoveTowardsBlackAndWhiteAndStopThere) {
    const Rgb color{200, 100, 0};
    EXPECT_EQ(dye::setColorNewDlg(color, -35), (Rgb{130, 65, 0}));
    // Each channel goes half of its way to 255, rounded down: 200 + 55 / 2 = 227.
    EXPECT_EQ(dye::setColorNewDlg(color, 50), (Rgb{227, 177, 127}));
    EXPECT_EQ(dye::setColorNewDlg(color, INT_MIN), kBlack);
    EXPECT_EQ(dye::setColorNewDlg(color, INT_MAX), kWhite);
}

using ColorList = GameTest;

TEST_F(ColorList, TubesFollowTheBuiltInDyesAndABadColourCountsAsNone) {
    open("empty");
    appendTube({1, 1, 2, -50});
    appendTube({1, 1, 37, 0});
    appendTube({1, 1, -1, 0});
    EXPECT_EQ(dye::setCarColorScence(0, 0), kRed);
    // Index 8 is the first appended tube. Its own shade of -50 halves the blue; the 70 passed in
    // has no effect.
    EXPECT_EQ(dye::setCarColorScence(8, 70), (Rgb{5, 31, 85}));
    EXPECT_EQ(dye::setCarColorScence(9, 0), kWhite);
    EXPECT_EQ(dye::setCarColorScence(10, 0), kWhite);
    EXPECT_EQ(tubeCount(), 3);
}

} // namespace
