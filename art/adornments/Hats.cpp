/*
 * Draws hats, each inside one moved and tilted frame, so trimmings turn with the hat and their
 * coordinates stay relative to it. Layers run from back to front: brim or stalk, crown or cone,
 * surface decoration, then ribbons, flowers and pompoms over the seams. Clipping confines stripes
 * and stitches that are drawn wider than the shape they decorate.
 */
#include "art/adornments/Headwear.h"
#include "art/adornments/Trinkets.h"
#include "art/kit/Kit.h"

namespace art {
namespace {

const Gloss kFelt{.shine = 0.12, .depth = 14};

void pompom(Canvas& c, Vec center, double radius, Color color) {
    c.glossy(scalloped(circle(center, radius), 10).close(), color, {.outline = 1.6, .shine = 0.2});
}

} // namespace

void beret(Canvas& c) {
    c.at({-24, 50}, 1, -13, [&] {
        // The stalk starts at y = -76, just under the top at -80, so the cloth drawn later hides
        // its foot.
        c.rod("M0 -76 q2 -16 12 -22", kCherry, 10);
        c.glossy("M-150 40 Q0 -10 150 40 L146 62 Q0 14 -146 62 z", kCherry.darker(0.2), {.shine = 0.1});
        // Overlaps the band: at the middle the cloth reaches down to y = 20, while the band begins
        // at 15.
        c.glossy("M-150 44 C-230 30 -190 -78 0 -80 C170 -80 216 20 150 44 Q0 -4 -150 44 z", kCherry, kFelt);
        c.fill(taper("M-150 36 Q-150 6 -126 -18", 4, 3, 0) + taper("M-116 26 Q-116 6 -102 -10", 4, 3, 0) +
                   taper("M146 34 Q150 10 134 -12", 4, 3, 0),
               kCherry.darker(0.35));
        c.at({96, -2}, 0.56, [&] { daisy(c); });
    });
}

void sunHat(Canvas& c) {
    constexpr Color kStraw = rgb(0xF8DC9A);
    c.at({0, 70}, 1, -6, [&] {
        const Path brim = "M-272 62 C-270 -10 -130 -42 0 -42 C130 -42 270 -10 272 62 C260 100 150 52 0 52 C-150 52 "
                          "-260 100 -272 62 z";
        const Path crown = "M-138 4 C-146 -100 -70 -124 0 -124 C70 -124 146 -100 138 4 Q0 26 -138 4 z";
        c.glossy(brim, kStraw, kFelt);
        // Rings shrink towards (0, -4). They must precede the crown, which covers the parts that
        // would cross it.
        for (const double share : {0.92, 0.8, 0.68})
            c.dashed(brim.scaled(share, {0, -4}), kWood.alpha(0.7), 2, 8, 5);
        c.glossy(crown, kStraw, kFelt);
        c.clip(crown, [&] {
            // Six rows, from y = -112 to -37. Each sags by 10 in the middle, so the last reaches
            // -27 and stays above the ribbon, whose top is at -20 there.
            for (int y = -112; y < -30; y += 15)
                c.dashed(Path("M-150 0 Q0 20 150 0").moved(0, y), kWood.alpha(0.7), 2, 8, 5);
        });
        c.glossy("M-138 -32 Q0 -8 138 -32 L140 4 Q0 30 -140 4 z", kRose, {.outline = 2, .shine = 0.3});
        c.at({112, -6}, 0.6, 10, [&] { ribbonBow(c, kRose); });
        c.at({-84, -4}, 0.56, [&] { daisy(c); });
        flower(c, {-42, 6}, 20, kSky);
    });
}

void partyHat(Canvas& c) {
    c.at({52, 56}, 1, 16, [&] {
        const Path cone = "M-72 0 L0 -164 L72 0 Q0 26 -72 0 z";
        c.glossy(cone, kMint, {.shine = 0.2});
        c.clip(cone, [&] {
            // Four stripes, at y = -124, -78, -32 and 14. Their spacing of 46 is twice the row
            // spacing of the stars below.
            for (int y = -124; y < 20; y += 46)
                c.stroke(Path("M-80 22 Q0 16 80 -26").moved(0, y), kRose, 19);
        });
        c.pattern(cone, {30, 23}, [&] { c.fill(starShape({}, 5), kWhite.alpha(0.9)); });
        // Comes after stripes and stars so that it tints them too; the leftward offset puts the
        // shade on the right edge.
        c.innerShade(cone, kPlum.alpha(0.3), 8, {-10, 0});
        for (const Vec place : Path("M-68 2 Q0 26 68 2").points(7))
            pompom(c, place, 11, kLemon);
        pompom(c, {0, -164}, 17, kGold);
    });
}

void witchHat(Canvas& c) {
    constexpr Color kNight = rgb(0x7350CC);
    c.at({0, 70}, 1, 6, [&] {
        c.glossy("M-240 44 C-200 -40 200 -50 244 30 C200 80 120 44 0 46 C-110 48 -190 92 -240 44 z", kNight, kFelt);
        const Path cone = "M-116 4 C-90 -70 -64 -170 10 -196 C56 -210 110 -176 128 -132 C96 -150 70 -150 58 -138 "
                          "C76 -90 100 -40 116 4 Q0 32 -116 4 z";
        c.glossy(cone, kNight, kFelt);
        // The smaller area cuts the sparkles off before they reach the cone's outline.
        c.pattern(cone.scaled(0.9, {0, -60}), {54, 36}, [&] { c.fill(sparkleShape({}, 9), kLemon); });
        c.glossy("M-104 -32 Q0 -8 103 -32 L117 4 Q0 34 -117 4 z", kOrange, {.outline = 2, .shine = 0.3});
        c.at({0, -4}, 0.72, [&] { moon(c); });
        star(c, {130, -116}, 19);
    });
}

} // namespace art
