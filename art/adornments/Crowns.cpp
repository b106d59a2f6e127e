/*
 * Draws crowns from the back forwards: wires, points or shards first, then the rail or centrepiece
 * that hides their feet and joins, then stones and pearls. Symmetry comes from drawing the left
 * half twice, from mirroring a half path, or from looping over paired offsets. Coordinates are
 * shared by hand between a shape and its ornaments, so moving one means moving the other.
 */
#include "art/adornments/Headwear.h"
#include "art/adornments/Trinkets.h"
#include "art/kit/Kit.h"

namespace art {

void tiara(Canvas& c) {
    c.bothSides(0, [&] {
        // Three separate wires for the left half. The last ends on the axis at (0, -32), where it
        // meets its mirror image under the pearl at (0, -38).
        c.rod("M-116 88 C-128 52 -96 44 -92 64 M-84 72 C-100 20 -52 10 -52 38 C-52 52 -70 50 -68 38 "
              "M-30 60 C-58 10 -20 -6 0 -32",
              kSilver, 6, 1.6);
        pearl(c, {-114, 48}, 8);
        pearl(c, {-72, 12}, 9);
    });
    const Path base = "M-128 96 Q0 34 128 96";
    c.rod(base, kSilver, 11);
    for (const Vec place : base.points(13))
        pearl(c, place, 6, kBlush);
    jewel(c, heartShape({0, 24}, 24), kRose);
    pearl(c, {0, -38}, 11);
    sparkle(c, {26, 2}, 13);
}

void goldCrown(Canvas& c) {
    c.glossy("M-78 40 C-92 -50 92 -50 78 40 z", kBerry, {.shine = 0.2});
    // Only the left half is written, starting and ending on x = 0 so that the mirrored half closes
    // without a gap.
    const Path points =
        Path("M0 -56 Q-10 -4 -30 8 Q-48 -4 -58 -38 Q-62 6 -78 16 Q-96 8 -112 -14 L-90 66 L0 70").symmetric();
    c.glossy(points, kGold, {.body = metal(kGold)});
    c.glossy("M-94 50 Q0 68 94 50 Q100 62 92 74 Q0 94 -92 74 Q-100 62 -94 50 z", kGold, {.shadow = 2});
    // The tips of the path above, raised by 4: the middle one at y = -56 gets its pearl at -60.
    for (const Vec tip : {Vec{0, -60}, {-58, -42}, {58, -42}, {-113, -18}, {113, -18}})
        pearl(c, tip, 11);
    jewel(c, ellipse({0, 28}, 13, 18), kCherry);
    for (const int side : {-1, 1})
        jewel(c, ellipse({side * 54, 32}, 8, 11), kSky);
    for (const Vec place : Path("M-76 65 Q0 80 76 65").points(7))
        pearl(c, place, 6, kMint);
}

void snowCrown(Canvas& c) {
    // Outer shards come first, so that those nearer the middle overlap them.
    for (const int step : {-4, 4, -3, 3, -2, 2, -1, 1, 0}) {
        // Odd steps lose a further 24, so heights alternate: 158 in the middle, then 112, 114, 68
        // and 70 outwards. For negative odd steps the remainder is -1, which still counts as odd.
        const double height = 158 - 22 * std::abs(step) - (step % 2 == 0 ? 0 : 24);
        // The squared term bends the row of feet along the rail drawn later: step 4 stands at x =
        // 116, y = 94, tilted 32 degrees.
        c.at({step * 29, 62 + step * step * 2}, 1, step * 8, [&] {
            const Path shard = polygon({{-10, 0}, {-20, -height * 0.62}, {0, -height}, {20, -height * 0.62}, {10, 0}});
            c.outlined(shard, vertical({kWhite, kIce, kSky}), kBlue, 2);
            c.fill(polygon({{0, 0}, {0, -height}, {20, -height * 0.62}, {10, 0}}), kBlue.alpha(0.25));
        });
    }
    c.rod("M-134 102 Q0 30 134 102", kIce, 12);
    c.at({0, 50}, 0.85, [&] { snowflake(c); });
    for (const int side : {-1, 1})
        c.at({side * 84, 76}, 0.45, [&] { snowflake(c); });
    glitter(c, {-120, -80, 240, 110}, 6, 13, 3);
}

void circlet(Canvas& c) {
    c.bothSides(0, [&] {
        for (const char* swag : {"M-164 140 Q-130 206 -84 152", "M-84 152 Q-46 204 0 160"})
            for (const Vec place : Path(swag).points(11))
                pearl(c, place, 4.6);
        c.rod("M-172 132 C-120 160 -50 130 0 156 M-172 132 C-110 116 -60 176 0 140", kGold, 5, 1.5);
        for (const Vec root : {Vec{-40, 132}, {-66, 132}, {-112, 128}, {-140, 126}})
            c.glossy(leafShape(root + Vec{8, 8}, root + Vec{-18, -26}, 17), kGold, {.outline = 1.5});
        jewel(c, circle({-86, 146}, 9), kViolet);
    });
    // Covers the axis, where both strands and the pearl swags meet their mirror images.
    c.glossy(starShape({0, 140}, 40, 8, 0.66), kGold, {.outline = 2, .body = metal(kGold)});
    jewel(c, ellipse({0, 140}, 15, 19), kTeal);
    jewel(c, dropShape({0, 202}, 9), kRose);
}

} // namespace art
