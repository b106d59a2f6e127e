/*
 * Drawing is tested through its results: SVG strings become paths measured by bounding box, shapes
 * are filled on small canvases and read back as pixels, and a caption's outline is measured. The
 * tests share no state. Malformed path text has to throw std::invalid_argument.
 */
#include "art/core/Shapes.h"
#include "art/core/Text.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <stdexcept>

namespace art {
namespace {

TEST(SvgPath, EveryCommandCoversItsArea) {
    struct Case {
        const char* svg;
        Box bounds;
    };
    // Boxes hold x, y, width, height. In the second case the pair after m's first is an implied
    // relative line, z returns to 10,10 and l-20 0 then reaches x = -10. In the last, radii 1 and
    // 2 cannot span 40, so they grow in proportion to 20 and 40.
    constexpr std::array kCases{
        Case{"M10 10 H30 V50 L0 20 Z", {0, 10, 30, 40}},  Case{"m10,10 20-5 h5 v15 z l-20 0", {-10, 5, 45, 15}},
        Case{"M0 0 Q20 40 40 0 T80 0", {0, -20, 80, 40}}, Case{"M0 0 c0 40 40 40 40 0 s40 -40 40 0", {0, -30, 80, 60}},
        Case{"M0 0 A20 20 0 0 1 40 0", {0, -20, 40, 20}}, Case{"M0 0 A20 20 0 1 0 20 -20", {0, -20, 40, 40}},
        Case{"M0 0 a1 2 0 0 0 40 0", {0, 0, 40, 40}},
    };
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.svg);
        const Box bounds = Path(test.svg).bounds();
        EXPECT_NEAR(bounds.x, test.bounds.x, 0.5);
        EXPECT_NEAR(bounds.y, test.bounds.y, 0.5);
        EXPECT_NEAR(bounds.w, test.bounds.w, 0.5);
        EXPECT_NEAR(bounds.h, test.bounds.h, 0.5);
    }
}

TEST(SvgPath, ATypingMistakeIsAnError) {
    for (const char* svg : {"10 10", "M10", "M0 0 X5 5", "M0 0 L5 5 Z 3 3"})
        EXPECT_THROW(Path{svg}, std::invalid_argument) << svg;
}

TEST(Canvas, ShapesUniteAndReversedOnesCutHoles) {
    Canvas c(100, 40);
    c.fill(circle({40, 20}, 18).paired(50) + rect({26, 16, 6, 8}).reversed(), kRose);
    EXPECT_EQ(c.pixel(50, 20).a, 1);
    // This is the middle of the reversed rectangle, well inside the first circle, which spans x 22
    // to 58.
    EXPECT_EQ(c.pixel(29, 20).a, 0);
}

TEST(Canvas, GlossKeepsGreyNeutralAndOpaqueForDyeing) {
    Canvas c(60, 60);
    c.glossy(circle({30, 30}, 25), grey(128));
    // The farthest sample, 14,14, lies about 22.6 from the centre, so the radius of 25 keeps the
    // whole diagonal inside.
    for (int i = 14; i < 46; ++i) {
        const Color color = c.pixel(i, i);
        EXPECT_EQ(color.a, 1);
        EXPECT_EQ(color.r, color.g);
        EXPECT_EQ(color.r, color.b);
    }
    EXPECT_GT(c.pixel(20, 16).r, c.pixel(42, 46).r);
    EXPECT_EQ(c.pixel(1, 1).a, 0);
}

TEST(Text, ALongCaptionKeepsItsEnd) {
    // In a process that ends at once, because the font libraries never free their caches.
    const auto measure = [] {
        const Outline line = textOutline("A caption that goes on for much longer than most of them do", 20);
        // The exit status carries the verdict to the parent: 0 if the ink ends less than 5 short
        // of the advance.
        std::_Exit(line.path.bounds().right() > line.advance - 5 ? 0 : 1);
    };
    EXPECT_EXIT(measure(), testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace art
