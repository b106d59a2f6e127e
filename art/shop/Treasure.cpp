/*
 * Draws heaps, a sack, tubes, a chest and a gift box from vector shapes. Each public function
 * opens a local frame at the given centre, scaled by the radius over a nominal size of 50, 52 or
 * 104, so the shapes inside use fixed coordinates around the origin. Later shapes cover earlier
 * ones, so the order of calls decides what is hidden, such as the foot of the load behind the
 * chest's body. Tilts are computed from a piece's index or position, so a picture comes out the
 * same each time.
 */
#include "art/shop/Treasure.h"

namespace art {
namespace {

constexpr Color kChestWood = kRose;
// Used in turn by the diamonds in the chest. Four of the seven entries are kSky, which keeps that
// colour dominant.
constexpr std::array kGemColors{kSky, kSky, kPink, kSky, kLilac, kSky, kMint};

/// Places the pieces of a pyramid that is 100 wide, the top one first.
void pyramid(int rows, const std::function<void(Vec, double, int)>& piece) {
    // Neighbours stand 1.36 radii apart, so the bottom row is 2 + 1.36 * (rows - 1) radii wide,
    // and this makes that equal 100. With 3 rows the radius is 50 / 2.36, about 21.2; the outer
    // centres lie at 28.8 either side and their edges at 50.
    const double radius = 50 / (1 + 0.68 * (rows - 1));
    int index = 0;
    // Rows are only 0.95 radius apart, less than a diameter, so each lower row is painted over the
    // one above it.
    for (int row = 0; row < rows; ++row)
        for (int i = 0; i <= row; ++i)
            piece({(i - row / 2.0) * radius * 1.36, (row - (rows - 1) / 2.0) * radius * 0.95}, radius, index++);
}

// Gives a scattered but repeatable tilt from -12 to 37 for indexes from zero up: 0, 1, 2 and 3
// give -12, 25, 12 and -1. As 37 and 50 share no factor, a value returns only after 50 pieces.
double jumble(int index) {
    return index * 37 % 50 - 12;
}

void drawEmptyTube(Canvas& c) {
    const Path glass = "M-11 -42 H11 V35 a11 11 0 0 1 -22 0 z";
    c.outlined(glass, cylinder(kIce), kSky.darker(0.35), 2);
    c.stroke("M3 -28 h7 M5 -18 h5 M3 -8 h7 M5 2 h5", kSky.darker(0.15), 1.6);
    c.fill(taper("M-5.5 -34 V34", 3.5, 4, 1.5), kWhite);
    // The rim spans y -47 to -39 and comes last, to cover the flat top edge of the glass at -42.
    c.glossy(capsule({-15, -47, 30, 8}), kSky.lighter(0.4), {.outline = 1.8});
}

void drawChestBody(Canvas& c) {
    const Path body = polygon({{-86, -6}, {86, -6}, {78, 74}, {-78, 74}}, 10);
    c.glossy(body, kChestWood.darker(0.05), {.outline = 3, .shine = 0.2});
    // The plank lines run out to 90 on both sides and rely on the clip to end at the slanting
    // walls. Each light line lies 2 below a dark one, so the pair reads as a groove.
    c.clip(body, [&] {
        c.stroke("M-90 24 H90 M-90 48 H90", kChestWood.darker(0.28), 2);
        c.stroke("M-90 26 H90 M-90 50 H90", kChestWood.lighter(0.35), 1.5);
    });
    c.bothSides(0, [&] {
        c.glossy(polygon({{-68, -4}, {-48, -4}, {-45, 74}, {-64, 74}}, 2), kGold, {.outline = 2});
        // The small shift in x, from -56.3 to -55.6, makes the studs follow the slant of the
        // strap.
        for (const double y : {22, 46})
            pearl(c, {-57 + y * 0.03, y}, 4.5);
        c.glossy(capsule({-82, 70, 34, 16}), kGold.darker(0.08), {.outline = 2});
    });
    c.glossy(capsule({-83, 63, 166, 13}), kGold, {.outline = 2});
    c.glossy(capsule({-92, -10, 184, 17}), kGold, {.outline = 2});
    c.glossy(heartShape({0, 15}, 28), kGold, {.outline = 2, .shadow = 2});
    heart(c, {0, 15}, 19, kSky);
}

void drawShutLid(Canvas& c) {
    const Path lid = "M-88 -10 C-92 -58 -70 -76 -40 -76 H40 C70 -76 92 -58 88 -10 z";
    c.glossy(lid, kChestWood.lighter(0.08), {.outline = 3});
    c.clip(lid, [&] {
        c.stroke("M-90 -38 Q0 -43 90 -38 M-90 -58 Q0 -65 90 -58", kChestWood.darker(0.2), 2);
        c.bothSides(0, [&] {
            c.glossy("M-69 -8 C-71 -50 -62 -70 -50 -80 H-30 C-44 -66 -50 -46 -48 -8 z", kGold, {.outline = 2});
        });
    });
    star(c, {0, -48}, 17);
    // Covers the lower edge of the lid at y -10, and with it the cut ends of the straps.
    c.glossy(capsule({-92, -23, 184, 15}), kGold, {.outline = 2});
}

void drawOpenLid(Canvas& c) {
    const Path lid = "M-78 -20 L-88 -74 C-84 -98 -60 -102 -40 -102 H40 C60 -102 84 -98 88 -74 L78 -20 z";
    c.glossy(lid, kGold, {.outline = 3});
    // The same outline shrunk towards a point inside it, which leaves a gold rim showing all
    // round.
    const Path lining = lid.stretched(0.86, 0.8, {0, -54});
    c.outlined(lining, vertical({kViolet, kLilac, kLemon}), kGold.darker(0.35), 2);
    c.pattern(lining, {30, 15}, [&] { c.fill(sparkleShape({}, 5), kWhite.alpha(0.45)); });
    // This strip reaches down to y -4, past the top of the body at -6, so no gap opens between lid
    // and body.
    c.outlined(polygon({{-78, -24}, {78, -24}, {88, -4}, {-88, -4}}, 4), vertical({kLemon, kWhite}), kGold.darker(0.3));
}

void drawChestLoad(Canvas& c, ChestLoad load) {
    // The glow is drawn for every kind of load; Light stops after it.
    c.soft(ellipse({0, -24}, 66, 24), kLemon.lighter(0.5), 9);
    if (load == ChestLoad::Light)
        return;
    int index = 0;
    // Rows of 3, 4, 5 and 6 make 18 pieces, from y -57.5 down to -11 before the nudge of 0, 2 or 4
    // that breaks up the straight lines. The index runs on across rows, so tilt and colour do not
    // restart with each row.
    for (int row = 3; row <= 6; ++row) {
        for (int i = 0; i < row; ++i, ++index) {
            c.at({(i - (row - 1) / 2.0) * 26, -104 + row * 15.5 + index % 3 * 2}, 1, jumble(index), [&] {
                if (load == ChestLoad::Coins)
                    coin(c, {}, 18);
                else
                    diamond(c, {}, 19, kGemColors.at(static_cast<size_t>(index) % kGemColors.size()));
            });
        }
    }
}

} // namespace

void coinHeap(Canvas& c, Vec center, double radius, int rows) {
    c.at(center, radius / 50, [&] {
        pyramid(rows, [&](Vec at, double size, int index) { c.at(at, 1, jumble(index), [&] { coin(c, {}, size); }); });
    });
}

void diamondHeap(Canvas& c, Vec center, double radius, int rows) {
    c.at(center, radius / 50, [&] {
        // Tilts grow with the distance from the middle instead of being jumbled, so the heap fans
        // out evenly. With 3 rows the bottom corners lean by about 17 either way and the centre
        // piece stands upright.
        pyramid(rows, [&](Vec at, double size, int) { c.at(at, 1, at.x * 0.6, [&] { diamond(c, {}, size); }); });
    });
}

void coinSack(Canvas& c, Vec center, double radius, Color cloth) {
    c.at(center, radius / 50, [&] {
        // These two coins go first so that the ruffled neck, drawn next, hides their lower parts
        // and they seem to peep out.
        coin(c, {-9, -36}, 12);
        coin(c, {9, -37}, 12);
        c.glossy("M-12 -18 L-25 -35 Q-16 -39 -9 -33 Q0 -38 9 -33 Q16 -39 25 -35 L12 -18 z", cloth.lighter(0.15),
                 {.outline = 2, .shine = 0.2});
        c.glossy("M-12 -20 H12 C36 -6 46 20 36 36 C28 48 -28 48 -36 36 C-46 20 -36 -6 -12 -20 z", cloth,
                 {.outline = 2});
        c.fill(taper("M-7 -17 Q-17 -9 -21 0", 3, 2, 0) + taper("M7 -17 Q17 -9 21 0", 3, 2, 0), cloth.darker(0.3));
        c.rod("M-14 -20 Q0 -15 14 -20", kGold, 5, 1.5);
        coin(c, {0, 15}, 19);
        coin(c, {-35, 35}, 13);
        coin(c, {35, 35}, 13);
    });
}

void emptyTubes(Canvas& c, Vec center, double radius, int count) {
    c.at(center, radius / 52, [&] {
        for (int i = 0; i < count; ++i) {
            // Offset from the middle of the fan: two tubes get -0.5 and 0.5, three get -1, 0 and
            // 1. It drives the position, the drop and the tilt together, so a single tube stands
            // upright in the centre. Above two, the tubes shrink to 0.88 and move closer.
            const double side = i - (count - 1) / 2.0;
            c.at({side * (count > 2 ? 23 : 32), std::abs(side) * 2}, count > 2 ? 0.88 : 1, side * 12,
                 [&] { drawEmptyTube(c); });
        }
    });
}

// The load matters only when the lid is open. The body must come last, since it covers the lower
// edge of the lid and the bottom of the load.
void treasureChest(Canvas& c, Vec center, double radius, ChestLid lid, ChestLoad load) {
    c.at(center, radius / 104, [&] {
        if (lid == ChestLid::Open) {
            drawOpenLid(c);
            drawChestLoad(c, load);
        } else {
            drawShutLid(c);
        }
        drawChestBody(c);
    });
}

void giftBox(Canvas& c, Vec center, double radius, Color paper, Color band) {
    c.at(center, radius / 50, [&] {
        const Path body = rect({-33, -8, 66, 54}, 5);
        c.glossy(body, paper, {.outline = 1.5, .shine = 0.2});
        c.pattern(body, {15, 8}, [&] { c.fill(circle({}, 2), kWhite.alpha(0.65)); });
        c.glossy(rect({-7, -8, 14, 54}), band, {.outline = 1});
        // The lid overlaps the top of the body and hides the band there, which is why the band is
        // drawn again on the lid.
        c.glossy(rect({-39, -21, 78, 19}, 5), paper.lighter(0.15), {.outline = 1.5, .shadow = 1.5});
        c.glossy(rect({-8, -21, 16, 19}), band, {.outline = 1});
        bow(c, {0, -27}, 29, band);
    });
}

} // namespace art
