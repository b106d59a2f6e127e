// The room in which colours are mixed, and its furniture.
#include "art/kit/Kit.h"
#include "art/mixing/Glassware.h"
#include "art/salon/Room.h"
#include "art/salon/Tools.h"

namespace art {
namespace {

constexpr double kMiddle = kRoomWidth / 2.0;
constexpr double kTilesY = 880;
constexpr double kFloorY = 1190;
constexpr Color kBrass = rgb(0xFFD675);

// Wraps past the last colour, so callers can keep counting up. The index must not be negative,
// because the remainder is taken with an unsigned size.
Color pastel(int index) {
    return kRainbow.at(index % kRainbow.size()).lighter(0.3);
}

void drawWall(Canvas& c) {
    c.paint(linear({0, 0}, {0, kTilesY}, {rgb(0xCDB8FA), rgb(0xE9DDFF), rgb(0xFFE4F1)}));
    c.pattern(rect({0, 0, kRoomWidth, kTilesY}), {80, 56}, [&] { c.fill(dropShape({}, 7), kWhite.alpha(0.45)); });

    // Fish-scale tiles, each row tucked under the one above.
    for (int row = 8; row >= 0; --row)
        for (int column = 0; column <= 15; ++column) {
            const Color color = kMint.mix(kSky, 0.12 * ((column * 3 + row * 5) % 4)).lighter(0.5 - row * 0.03);
            // Odd rows shift by 32, half a tile. The centres of row 0 lie on kTilesY, so the clip
            // keeps only their lower halves. Row 8 reaches down to 1216, past the floor's edge at
            // 1190, and the floor covers the rest.
            const Vec center{column * 64 + row % 2 * 32, kTilesY + row * 38};
            c.clip(rect({0, kTilesY, kRoomWidth, 400}), [&] {
                c.outlined(circle(center, 32), vertical({color.darker(0.12), color.lighter(0.3)}), kWhite, 2);
            });
        }
    c.glossy(rect({-20, kTilesY - 14, kRoomWidth + 40, 20}), kPearl.lighter(0.5), {.outline = 1, .shadow = 5});
}

void drawFloor(Canvas& c) {
    c.fill(rect({0, kFloorY, kRoomWidth, kRoomHeight}),
           linear({0, kFloorY}, {0, kRoomHeight}, {kPeach.darker(0.08), kPeach.lighter(0.4)}));
    for (int board = -8; board <= 8; ++board)
        c.stroke(line({kMiddle + board * 70, kFloorY}, {kMiddle + board * 125, kRoomHeight}), kWood.alpha(0.45), 2);
    c.glossy(rect({-20, kFloorY - 22, kRoomWidth + 40, 28}), kPearl.lighter(0.5), {.outline = 1, .shadow = 5});

    const Vec rug{kMiddle, 1286};
    c.shadow(ellipse(rug, 440, 86), 4, 0.2);
    // Painted from large to small, so that each band leaves a ring 30 wide and 9 deep of the one
    // before.
    for (int band = 0; band < 6; ++band)
        c.outlined(ellipse(rug, 440 - band * 30, 86 - band * 9), pastel(band).lighter(0.25), kWhite, 2);
}

/// Paint that runs down from the ceiling.
void drawDrips(Canvas& c) {
    // With a fixed seed the drips are the same each time. The draws in the loop share one
    // sequence, so swapping or adding one reshapes the drips that follow.
    Random random(12);
    Path paint = Path().moveTo({-40, -10});
    double x = -40;
    while (x < kRoomWidth + 40) {
        const double gap = 186 + random.around(7);
        const double reach = random.between(14, 58);
        const double width = random.between(62, 92);
        paint.lineTo({x, 186});
        // This curve and the next mirror each other: down to the tip at half the width, then back
        // up to 186, where the next drip begins.
        paint.curveTo({x + width * 0.55, gap - 8}, {x + width * 0.05, gap + reach}, {x + width / 2, gap + reach});
        paint.curveTo({x + width * 0.95, gap + reach}, {x + width * 0.45, gap - 8}, {x + width, 186});
        x += width;
    }
    paint.lineTo({x, -10}).close();
    const Paint colors = horizontal({kLilac, kPink, kPeach, kLemon, kMint, kSky.lighter(0.3), kLilac});
    c.glossy(paint, kPink, {.outline = 0, .shadow = 5, .shine = 0, .depth = 4, .body = colors});
    c.innerShade(paint, kWhite.alpha(0.7), 1.5, {0, -3});
    glitter(c, {0, 0, kRoomWidth, 180}, 30, 10, 7);
}

void drawCloud(Canvas& c, Vec center, double scale) {
    c.at(center, scale, [&] {
        const Path cloud =
            capsule({-72, -8, 144, 42}) + circle({-30, -8}, 28) + circle({12, -20}, 35) + circle({46, 0}, 22);
        c.shadow(cloud, 5, 0.2);
        c.outlined(cloud, vertical({kWhite, kWhite, kLavender}), kLilac.alpha(0.7), 1.5);
    });
}

void drawCabinet(Canvas& c) {
    // Bands 14 wide at steps of 13 overlap by 1 and leave no gaps. Their ends, at about y 372 and
    // below, disappear behind the cabinet's body, which starts at 312 and is drawn next.
    for (int band = 0; band < 6; ++band)
        c.stroke(arc({kMiddle, 400}, 160 - band * 13, 190, 350), pastel(band), 14);
    c.stroke(arc({kMiddle, 400}, 168, 190, 350), kWhite, 4);

    const Box body{136, 312, 688, 404};
    c.glossy(rect(body, 44), kLilac, {.outline = 2, .shadow = 12, .shine = 0.2, .depth = 6});
    const Path inside = rect(body.inset(15), 32);
    c.outlined(inside, vertical({kBlush.lighter(0.3), kBlush.darker(0.04)}), kBrass, 3.5);
    c.pattern(inside, {44, 30}, [&] { c.fill(sparkleShape({}, 6), kWhite.alpha(0.75)); });
    c.innerShade(inside, kBerry.alpha(0.28), 10, {3, 8});
    c.bothSides(kMiddle, [&] { drawCloud(c, {338, 298}, 0.75); });
    c.layer({.shadow = 3}, [&] { star(c, {kMiddle, 304}, 25); });
    glitter(c, {130, 240, 150, 65}, 4, 13, 3);
    glitter(c, {680, 240, 150, 65}, 4, 13, 5);
}

/// Only wide screens see these.
void drawSideShelves(Canvas& c) {
    // Kept outside the loops so that the count runs on from shelf to shelf. The increment happens
    // in the bottle's painter, before the tube reads it: the first shelf gets pastel 0 for the
    // bottle and 3 for the tube.
    int color = 0;
    c.bothSides(kMiddle, [&] {
        for (const int y : {420, 600, 780})
            c.layer({.shadow = 6}, [&] {
                // A bottle's foot is 58 below its centre, so at a scale of 0.55 it reaches 32 down
                // and stands on the shelf.
                c.at({30, y - 32}, 0.55, [&] { glassware::filledBottle(c, pastel(color++)); });
                dyeTube(c, {82, y - 40}, 42, pastel(color + 2));
                c.glossy(rect({-20, y, 132, 14}, 7), kPearl.lighter(0.5), {.outline = 1.5});
            });
    });
}

// The floor has to follow the wall to cover the lowest tiles; the furniture comes after both.
void drawLaboratory(Canvas& c) {
    drawWall(c);
    drawFloor(c);
    drawDrips(c);
    drawCabinet(c);
    drawSideShelves(c);
}

/// The arch in which a base colour's bottle stands.
void drawNiche(Canvas& c) {
    // A half circle of radius 64 about y -14, with straight sides down to 62. The ledge starts at
    // 58, where the foot of a bottle about the same centre would be, and hides the arch's lower
    // edge.
    const Path arch = arc({0, -14}, 64, 180, 360).lineTo({64, 62}).lineTo({-64, 62}).close();
    c.outlined(arch, radial({0, 10}, 95, {kWhite, kWhite, kLavender}), kWhite, 4);
    c.innerShade(arch, kViolet.alpha(0.4), 4, {2, 4});
    c.soft(ellipse({3, 57}, 34, 5), kPlum.alpha(0.3), 2);
    c.glossy(capsule({-74, 58, 148, 15}), kBrass, {.outline = 1.5, .shadow = 3});
}

/// These stand on the origin.
void drawTubeRack(Canvas& c) {
    int x = -36;
    for (const Color color : {kRose, kGold, kSky}) {
        dyeTube(c, {x, -58}, 54, color);
        x += 36;
    }
    c.glossy(rect({-62, -62, 124, 12}, 5), kPearl, {.outline = 1.5});
    c.bothSides(0, [&] { c.glossy(rect({-64, -66, 9, 64}, 4), kPearl, {.outline = 1.5}); });
    c.glossy(rect({-68, -10, 136, 12}, 6), kPearl, {.outline = 1.5});
}

void drawBrushPot(Canvas& c) {
    // Both tools go in before the pot, so that its front lies over them.
    c.at({-16, -84}, 0.52, -14, [&] { tools::dyeBrush(c); });
    c.at({18, -82}, 0.52, 13, [&] { tools::gradientComb(c); });
    c.glossy(polygon({{-36, -66}, {36, -66}, {29, 0}, {-29, 0}}, 9), kGold.lighter(0.25), {.outline = 1.5});
    flower(c, {0, -32}, 17, kWhite.mix(kPink, 0.4));
}

void drawTableSkirt(Canvas& c) {
    const Path skirt = Path("M-322 140 H322 L336 340").join(scalloped("M336 340 Q0 386 -336 340", 14, 0.22)).close();
    c.shadow(skirt, 10, 0.35);
    c.outlined(skirt, vertical({kViolet.lighter(0.25), kLilac.lighter(0.25)}), kViolet.darker(0.15), 2);
    c.clip(skirt, [&] {
        // The folds spread with the skirt: the outermost runs from x 315 to 336, close to the
        // sides at 322 and 336. They go on to y 380, and the clip trims what passes the hem.
        for (int fold = -7; fold <= 7; ++fold) {
            c.soft(taper(line({fold * 45, 150}, {fold * 48, 380}), 3, 8, 13), kViolet.darker(0.1).alpha(0.5), 3);
            c.soft(taper(line({fold * 45 + 20, 200}, {fold * 48 + 22, 380}), 2, 8, 14), kWhite.alpha(0.3), 4);
        }
    });
    const Path valance = Path("M-330 136 H330 V196").join(scalloped("M330 196 Q0 226 -330 196", 6, 0.32)).close();
    c.shadow(valance, 6, 0.3);
    c.glossy(valance, kCream, {.outline = 1.5, .shine = 0, .depth = 6});
    c.pattern(valance, {36, 20}, [&] { c.fill(circle({}, 3), kPink.alpha(0.6)); });
    // The hem hangs lowest in the middle, so the bows rise outwards: y 226 at 0, 221.6 at 110 and
    // 217.2 at 220.
    for (const int x : {-220, -110, 0, 110, 220})
        bow(c, {x, 226 - std::abs(x) * 0.04}, 21, kPink);
}

/// About the centre of its picture; the mixing bottle stands at y = 119.
void drawTable(Canvas& c) {
    drawTableSkirt(c);
    // The table top covers this down to y 140 and leaves 18 showing as the table's thickness.
    c.glossy(rect({-344, 112, 688, 46}, 22), kPink, {.outline = 2, .shadow = 5, .shine = 0.3});
    const Path top = polygon({{-312, 62}, {312, 62}, {350, 140}, {-350, 140}}, 20);
    c.outlined(top, vertical({kBlush, kWhite}), kRose.lighter(0.2), 2);

    // Scalloped before it is squashed, so that the lobes flatten too, and moved last, since
    // stretching would also shrink the offset of 108.
    const Path doily = scalloped(circle({}, 104), 26, 0.5).close().stretched(1, 0.24).moved(0, 108);
    c.outlined(doily, kMint.lighter(0.45), kTeal.alpha(0.6), 1.2);
    c.dashed(ellipse({0, 108}, 92, 20), kWhite, 3.5, 0, 9);
    c.soft(ellipse({4, 116}, 58, 9), kPlum.alpha(0.28), 4);

    c.layer({.shadow = 4}, [&] {
        // Rack and pot have their origins at the foot, so these points are where they stand on the
        // table top, which runs from y 62 to 140.
        c.at({-262, 88}, 0.85, [&] { drawTubeRack(c); });
        c.at({266, 98}, [&] { drawBrushPot(c); });
    });
}

void addLaboratory(Studio& studio) {
    studio.picture("peise/peisejiemian_bg_1.jpg", kRoomWidth, kRoomHeight, drawLaboratory);
    studio.cutout("peise/peisejiemian_1_15.png", Box::around({}, 158, 168), drawNiche);
    studio.cutout("peise/peisejiemian_1_1.png", Box::around({}, 720, 800), drawTable);
}

const Assets kAssets(addLaboratory);

} // namespace
} // namespace art
