/*
 * Paints the whole salon as one background, from the back wall to the chair in front.
 * drawSalonRoom runs the steps in a fixed order, and each covers part of the earlier ones, so
 * moving a step changes what is hidden. The steps share no state beyond the canvas and a few
 * constants: the middle line about which much of the room is mirrored, and the heights where the
 * panelling and the floor begin. Bottles, plants and towels stand on their own origin, so that the
 * shelves and the dresser can place them anywhere.
 */
#include "art/salon/Room.h"

#include "art/kit/Kit.h"
#include "art/salon/Tools.h"

namespace art {
namespace {

constexpr double kMiddle = kRoomWidth / 2.0;
constexpr double kDadoY = 860;
constexpr double kFloorY = 1210;
constexpr Color kBrass = rgb(0xFFD675);
constexpr Color kVelvet = rgb(0xF67CAE);

void drawWall(Canvas& c) {
    c.paint(linear({0, 0}, {0, kDadoY}, {rgb(0xFFC4DD), rgb(0xFFE3EC)}));
    const Path paper = rect({0, 0, kRoomWidth, kDadoY});
    // The stripes and the hearts use tiles of the same width, 96, which keeps the two patterns in
    // step across the wall.
    c.pattern(paper, {96, 2000}, [&] {
        c.fill(rect({-24, -500, 48, 1000}), kWhite.alpha(0.34));
        c.stroke(Path("M-29 -500 V500").paired(), kWhite.alpha(0.4), 1.5);
    });
    c.pattern(paper, {96, 52}, [&] { c.fill(heartShape({}, 6), kRose.alpha(0.2)); });

    c.fill(rect({0, kDadoY, kRoomWidth, kFloorY - kDadoY}), vertical({kMint.lighter(0.55), kMint.lighter(0.25)}));
    for (int x = 0; x < kRoomWidth; x += 32)
        c.stroke(line({x, kDadoY}, {x, kFloorY}), kTeal.alpha(0.18), 2);
    // Covers the join between wallpaper and panelling, and runs 20 past both sides so that its
    // rounded ends stay out of the picture.
    c.glossy(rect({-20, kDadoY - 12, kRoomWidth + 40, 22}), kPearl.lighter(0.5), {.outline = 1, .shadow = 5});
}

void drawFloor(Canvas& c) {
    // Both the spread and the depth grow by 1.16 a row, so the lines between columns stay straight
    // and aim at one point, at y = 1010. Row 0 has tiles 84 wide at y = 1210; by row 6 the factor
    // is about 2.44, giving 205 at about y = 1497.
    const auto corner = [](int column, int row) {
        const double nearness = std::pow(1.16, row);
        return Vec{kMiddle + column * 84 * nearness, kFloorY + (nearness - 1) * 200};
    };
    // Seven columns to each side reach 588 from the middle even in the narrowest row, enough to
    // fill the width. The checker test compares with 0, since a negative column can leave a
    // remainder of -1.
    for (int row = 0; row < 6; ++row)
        for (int column = -7; column < 7; ++column)
            c.fill(polygon({corner(column, row), corner(column + 1, row), corner(column + 1, row + 1),
                            corner(column, row + 1)}),
                   (row + column) % 2 == 0 ? kCream : kLavender.darker(0.04));
    // A shadow at the foot of the wall, fading out over 120.
    c.fill(rect({0, kFloorY, kRoomWidth, 120}), vertical({kViolet.alpha(0.35), kViolet.alpha(0)}));
}

// Growing widens the arch and the sides, but the foot stays at y = 1010 for every size. The nested
// frames thus have no band along the bottom, where the dresser's top covers them.
Path mirrorShape(double grown) {
    const double radius = 228 + grown;
    return arc({kMiddle, 520}, radius, 180, 360)
        .lineTo({kMiddle + radius, 1010})
        .lineTo({kMiddle - radius, 1010})
        .close();
}

void drawMirror(Canvas& c) {
    c.shadow(mirrorShape(46), 14, 0.3);
    // Each smaller shape is painted over the last, which leaves bands: brass from 46 to 38, lilac
    // from 38 to 7, brass from 7 to 0, then the glass.
    c.glossy(mirrorShape(46), kBrass, {.outline = 2, .shine = 0, .depth = 5});
    c.outlined(mirrorShape(38), vertical({kLilac, kLilac.lighter(0.3)}), kBrass.darker(0.2), 1);
    c.glossy(mirrorShape(7), kBrass, {.outline = 1.5, .shine = 0, .depth = 3});
    const Path glass = mirrorShape(0);
    c.outlined(glass, vertical({rgb(0xBFE9FF), rgb(0xEAF6FF), rgb(0xE9DDFF)}), kBrass.darker(0.3), 1);
    // The reflections are drawn larger than the glass and rely on this clip to stay inside it.
    c.clip(glass, [&] {
        c.soft(circle({kMiddle, 700}, 210), kWhite.alpha(0.7), 50);
        c.fill("M200 640 L560 270 H640 L200 722 z M200 750 L668 270 H690 L200 773 z", kWhite.alpha(0.42));
        c.fill("M500 1010 L760 740 V800 L560 1010 z", kWhite.alpha(0.4));
    });
    c.innerShade(glass, kBlue.alpha(0.3), 9, {3, 6});
    glitter(c, {320, 330, 320, 150}, 6, 15, 8);

    // The radius of 251 is 23 more than that of the glass, about the middle of the lilac band. The
    // row of bulbs stops at y = 950, above the dresser.
    const Path rail =
        Path().moveTo({kMiddle - 251, 950}).join(arc({kMiddle, 520}, 251, 180, 360)).lineTo({kMiddle + 251, 950});
    for (const Vec bulb : rail.points(22)) {
        c.fill(circle(bulb, 36), outward({kWhite, kLemon.lighter(0.4).alpha(0.5), kLemon.alpha(0)}));
        c.outlined(circle(bulb, 13), outward({kWhite, kWhite, kLemon}), kGold, 1.5);
    }
    c.bothSides(kMiddle, [&] {
        for (const Vec tip : {Vec{392, 238}, Vec{402, 278}})
            c.glossy(leafShape({440, 256}, tip, 20), kMint, {.outline = 1.5, .shine = 0.2});
        flower(c, {436, 254}, 23, kLavender);
    });
    c.layer({.shadow = 4}, [&] { heart(c, {kMiddle, 246}, 36); });
}

void drawBunting(Canvas& c) {
    const Path cord = "M-20 196 Q190 256 428 248";
    c.layer({.shadow = 6}, [&] {
        c.bothSides(kMiddle, [&] {
            const std::vector<Vec> knots = cord.points(9);
            // A flag hangs between two neighbouring knots, so the loop ends one knot early.
            // Writing i + 1 < size also avoids the wrap that size - 1 would give for an empty
            // list.
            for (size_t i = 0; i + 1 < knots.size(); ++i) {
                // Leaves 7 per cent free at each end, so that neighbouring flags do not touch.
                const Vec from = lerp(knots[i], knots[i + 1], 0.07);
                const Vec to = lerp(knots[i], knots[i + 1], 0.93);
                // The normal is as long as the flag's upper edge, so the factors below are shares
                // of its width: the tip hangs 1.05 widths down, the dot 0.34.
                const Vec down = (to - from).normal();
                const Color color = kRainbow.at(i % kRainbow.size()).lighter(0.4);
                c.outlined(polygon({from, to, lerp(from, to, 0.5) + down * 1.05}, 5), color, color.darker(0.15), 1.2);
                c.fill(circle(lerp(from, to, 0.5) + down * 0.34, 7), kWhite.alpha(0.85));
            }
            // The cord comes last, to cover the upper edges of the flags.
            c.stroke(cord, kWhite, 4);
        });
    });
}

/// Calm, for the counters and buttons lie on it.
void drawAwning(Canvas& c) {
    // Sixteen flaps of 60 cover 960. They start 40 above the picture, so only their lower ends
    // look rounded.
    for (int stripe = 0; stripe < 16; ++stripe) {
        const Color color = stripe % 2 == 0 ? kPink : kBlush;
        const Path flap = rect({stripe * 60, -40, 60, 250}, 30);
        c.shadow(flap, 6, 0.2);
        c.outlined(flap, vertical({color.darker(0.08), color}), kRose.alpha(0.35), 1);
        c.fill(heartShape({stripe * 60 + 30, stripe % 2 == 0 ? 36 : 66}, 11), kWhite.alpha(0.6));
    }
}

/// Stands on the origin.
void drawBottle(Canvas& c, int kind, Color color) {
    const Gloss kSoft{.outline = 1.5, .shine = 0.5};
    // Kinds 0 and 1 are bottles, and any other number gives the low jar. Their bases are all at y
    // = 0, which lets them share a shelf.
    if (kind == 0) {
        c.glossy(rect({-8, -84, 16, 20}, 3), kBrass, kSoft);
        c.glossy(Path("M0 -68 H9 Q19 -64 19 -52 V-7 Q19 0 12 0 H0").symmetric(), color, kSoft);
        c.fill(rect({-13, -44, 26, 28}, 6), kWhite.alpha(0.9));
        c.fill(dropShape({0, -27}, 6), color.darker(0.1));
    } else if (kind == 1) {
        c.glossy(rect({-6, -54, 12, 12}), kBrass, kSoft);
        c.glossy(ellipse({0, -23}, 25, 23), color, kSoft);
        pearl(c, {0, -60}, 10, kBlush);
        c.fill(heartShape({0, -21}, 9), kWhite.alpha(0.9));
    } else {
        c.glossy(rect({-23, -32, 46, 32}, 8), color, kSoft);
        c.glossy(rect({-25, -43, 50, 14}, 5), kPearl, kSoft);
        c.fill(flowerShape({0, -14}, 9), kWhite.alpha(0.9));
    }
}

void drawPlant(Canvas& c) {
    // The outer leaves come first and the upright one last, on top. A leaf is shorter the more it
    // leans: 78 long at 0, but 78 - 58 * 0.25 = 63.5 at 58. Taking off 90 degrees makes a lean of
    // 0 point up.
    for (const int lean : {-58, 58, -30, 30, 0}) {
        const Vec tip = Vec{0, -40} + polar(78 - std::abs(lean) * 0.25, lean - 90);
        c.glossy(leafShape({0, -36}, tip, 25), kLeaf.mix(kMint, 0.5), {.outline = 1.5, .shine = 0.25});
        c.stroke(line({0, -36}, lerp({0, -36}, tip, 0.8)), kTeal.alpha(0.6), 1.3);
    }
    flower(c, {-20, -84}, 14);
    flower(c, {22, -70}, 12, kLemon);
    // The pot follows the leaves, to hide where they all start.
    c.glossy(polygon({{-25, -42}, {25, -42}, {18, 0}, {-18, 0}}, 6), kPeach, {.outline = 1.5});
    c.glossy(capsule({-29, -46, 58, 12}), kPeach, {.outline = 1.5});
}

void drawTowels(Canvas& c) {
    // The pile grows upwards from the origin, since y falls by 23 for each towel of 22.
    int y = 0;
    for (const Color color : {kLilac, kWhite.mix(kPink, 0.6), kSky}) {
        c.glossy(rect({-44, y - 22, 88, 22}, 11), color.lighter(0.3), {.outline = 1.5, .shine = 0});
        c.stroke(line({-44, y - 11}, {26, y - 11}), color.darker(0.1), 1.5);
        y -= 23;
    }
}

// The things come before the board, which then covers their feet. One layer gives the shelf and
// its load a single shadow.
void drawShelf(Canvas& c, Vec center, const Canvas::Drawing& things) {
    c.layer({.shadow = 7}, [&] {
        c.at(center, [&] {
            things();
            c.bothSides(0, [&] { c.rod("M-58 14 V44 C-58 28 -44 30 -40 14", kBrass, 4, 1.2); });
            c.glossy(rect({-92, 0, 184, 15}, 7), kPearl.lighter(0.5), {.outline = 1.5});
        });
    });
}

void drawShelves(Canvas& c) {
    const auto bottle = [&](int x, int kind, Color color) {
        c.at({x, 0}, [&] { drawBottle(c, kind, color.lighter(0.2)); });
    };
    // The kinds go round in threes, so each shelf shows one of each: starting at 2 gives 2, 0, 1.
    const auto bottles = [&](int first, Color left, Color middle, Color right) {
        bottle(-58, first, left);
        bottle(-4, (first + 1) % 3, middle);
        bottle(52, (first + 2) % 3, right);
    };
    // The shelves mirror each other about x = 480: 822 matches 138, 852 matches 108 and 858
    // matches 102. The upper ones stand nearer the middle, where the mirror's arch is narrower.
    drawShelf(c, {822, 400}, [&] {
        c.at({-36, 0}, [&] { drawPlant(c); });
        bottle(28, 0, kLilac);
        bottle(68, 1, kSky);
    });
    drawShelf(c, {852, 572}, [&] { bottles(0, kMint, kRose, kGold); });
    drawShelf(c, {858, 740}, [&] { bottles(1, kSky, kCoral, kLilac); });
    drawShelf(c, {138, 400}, [&] { bottles(2, kGold, kSky, kRose); });
    drawShelf(c, {108, 572}, [&] {
        c.at({-40, 0}, [&] { drawTowels(c); });
        bottle(52, 1, kLilac);
    });
    drawShelf(c, {102, 740}, [&] { bottles(1, kMint, kLilac, kRose); });
}

void drawDresser(Canvas& c) {
    c.bothSides(kMiddle, [&] {
        c.glossy(taper("M44 1190 Q30 1230 40 1268", 30, 16, 11), kBrass, {.outline = 1.5, .shadow = 5});
        // Each half runs to x = 494, past the middle, so the two overlap and leave no gap.
        c.glossy(rect({14, 1020, 480, 186}, 16), kLavender, {.outline = 2, .shadow = 10, .shine = 0});
        for (const int y : {1046, 1124}) {
            c.glossy(rect({32, y, 170, 64}, 12), kPearl, {.outline = 1.2, .shine = 0.3});
            pearl(c, {117, y + 32}, 10, kBrass);
        }
    });
    // These stand on the dresser, so they are drawn before its top, whose edge at y = 1002 hides
    // the feet at 1004. The comb and the brush come before the pot that holds them.
    c.layer({.shadow = 6}, [&] {
        c.at({60, 1004}, 1.1, [&] { drawPlant(c); });
        c.at({160, 958}, 0.55, [&] { tools::shampoo(c); });
        c.at({784, 930}, 0.55, -12, [&] { tools::gradientComb(c); });
        c.at({812, 932}, 0.55, 14, [&] { tools::dyeBrush(c); });
        c.glossy(polygon({{770, 946}, {826, 946}, {820, 1004}, {776, 1004}}, 7), kMint, {.outline = 1.5});
        c.fill(heartShape({798, 975}, 11), kWhite);
        c.at({892, 1004}, [&] { drawTowels(c); });
    });
    c.glossy(rect({2, 1002, kRoomWidth - 4, 26}, 12), kPearl.lighter(0.6), {.outline = 1.5, .shadow = 6});
}

// The half outline starts and ends at x = 480, which has to equal kMiddle, or the mirrored halves
// would not meet.
void drawChair(Canvas& c) {
    const Path back =
        Path("M480 880 C560 868 640 880 700 920 C770 966 762 1060 744 1140 L720 1460 H480").symmetric(kMiddle);
    c.shadow(back, 18, 0.35);
    c.outlined(back, kBrass, kBrass.darker(0.35), 12);
    c.stroke(back, kBrass, 20);
    // The velvet covers the inner half of the brass line, leaving a rim about 10 wide outside it.
    c.glossy(back, kVelvet, {.outline = 1.5, .shine = 0, .depth = 22});
    c.pattern(back, {104, 62}, [&] {
        c.stroke("M0 0 Q20 36 52 62 M0 0 Q-20 36 -52 62", kVelvet.darker(0.2).alpha(0.55), 2.5);
        c.fill(circle({-4, 52}, 36), outward({kWhite.alpha(0.26), kClear}));
        c.fill(circle({}, 20), outward({kBerry.alpha(0.55), kBerry.alpha(0)}));
        c.fill(circle({}, 6), sphere(kBlush));
    });
    c.bothSides(kMiddle, [&] {
        c.glossy(rect({168, 1270, 84, 220}, 20), kVelvet.darker(0.08), {.shadow = 8, .shine = 0});
        // The pad comes after the upright, and covers its top from y = 1270 to 1306.
        c.glossy(rect({148, 1210, 122, 96}, 46), kVelvet, {.shadow = 6, .shine = 0.35});
        pearl(c, {206, 1260}, 14, kBrass);
    });
}

void addRoom(Studio& studio) {
    studio.picture("gamescene/mf_bg_1.jpg", kRoomWidth, kRoomHeight, drawSalonRoom);
}

const Assets kAssets(addRoom);

} // namespace

// The awning follows the bunting to cover the ends of its cord near the walls. The dresser follows
// the mirror to hide its open foot, and the chair stands in front of both.
void drawSalonRoom(Canvas& c) {
    drawWall(c);
    drawFloor(c);
    drawBunting(c);
    drawAwning(c);
    drawShelves(c);
    drawMirror(c);
    drawDresser(c);
    drawChair(c);
}

} // namespace art
