/*
 * Paints four dressing tools: a braid, a doll's head with an updo, a heart cushion full of pins
 * and an open jewel box. Each is drawn about the origin, so the caller chooses its place and size.
 * Nothing is kept between calls; what is drawn later covers what came before, so the order of the
 * calls is the layering. The bun and the face belong to the doll's head, and the tiara lies in the
 * box.
 */
#include "art/salon/Tools.h"

#include "art/kit/Kit.h"

namespace art::tools {
namespace {

constexpr Color kBlonde = rgb(0xFFBE4F);
constexpr Color kChestnut = rgb(0xB8693F);
constexpr Color kSkin = rgb(0xFFE2CF);

void drawBun(Canvas& c) {
    c.glossy(ellipse({0, -62}, 30, 25), kChestnut, {.shine = 0.35});
    c.stroke(Path("M-5 -42 C-22 -52 -20 -76 -4 -85 M-1 -42 C-9 -56 -8 -72 0 -85").paired(), kChestnut.darker(0.25),
             1.6);
}

void drawDollFace(Canvas& c) {
    c.glossy(Path("M0 -30 C24 -30 35 -14 34 6 C33 28 16 42 0 43").symmetric(), kSkin, {.outline = 1.6, .shine = 0});
    c.bothSides(0, [&] {
        c.soft(ellipse({-20, 22}, 7, 4.5), kRose.alpha(0.55), 2);
        c.stroke("M-23 10 Q-16 17 -8 11 M-22 11 L-26 13 M-18 14 L-20 17", kCocoa.darker(0.2), 2);
    });
    c.fill("M-7 28 Q0 30 7 28 Q0 38 -7 28 z", kBerry);
}

void drawTiara(Canvas& c) {
    const Path crown =
        Path("M0 -46 C6 -30 12 -22 18 -20 L29 -33 C30 -22 34 -14 39 -12 L50 -20 L43 8 Q22 1 0 1").symmetric();
    c.glossy(crown, kGold, {.outline = 2, .depth = 4});
    // The pearls sit on the five tips of the crown, each two units above its point: the tip at
    // (29, -33) gets one at (29, -35). They must move with the path.
    for (const Vec point : {Vec{0, -48}, Vec{-29, -35}, Vec{29, -35}, Vec{-50, -22}, Vec{50, -22}})
        pearl(c, point, 6);
    heart(c, {0, -14}, 11, kCherry);
    c.bothSides(0, [&] { pearl(c, {-26, -9}, 5, kSky); });
}

} // namespace

void braid(Canvas& c) {
    // The loose tail comes first, so that the plait and the bow hide where its four locks start,
    // at y = 50. The 1.4 bends each lock outwards before it comes in to its end.
    for (const int spread : {-16, 16, -6, 7})
        hairLock(c, Path().moveTo({0, 50}).quadTo({spread * 1.4, 76}, {spread, 102}), 17, kBlonde);
    // Drawn from the bottom up, so that each lobe overlaps the one below it. The lobes shrink
    // downwards, from 1.12 at y = -80 to 0.8 at y = 44, and a negative width mirrors every other
    // one.
    for (int i = 8; i >= 0; --i) {
        const double size = 1.12 - i * 0.04;
        c.stretched({0, -80 + i * 15.5}, i % 2 == 0 ? size : -size, size, [&] {
            c.glossy("M-19 -24 C-34 -4 -20 16 8 22 C12 4 2 -16 -19 -24 z", kBlonde, {.outline = 1.7, .shine = 0.45});
            c.stroke("M-18 -14 Q-17 6 0 15 M-11 -12 Q-3 -2 2 9", kBlonde.darker(0.2), 1.2);
        });
    }
    flower(c, {2, -92}, 19, kWhite.mix(kPink, 0.5));
    bow(c, {0, 60}, 33, kSky);
}

void updoStand(Canvas& c) {
    c.glossy(Path("M0 36 H10 C10 54 14 58 36 64 Q44 68 42 76 H0").symmetric(), kMint, {.depth = 4});
    c.glossy(capsule({-48, 72, 96, 11}), kGold, {.outline = 2});
    drawBun(c);
    c.glossy(ellipse({0, -6}, 45, 42), kChestnut, {.shine = 0.3});
    drawDollFace(c);
    // The fringe follows the face, since it has to fall over the forehead.
    c.bothSides(0, [&] {
        c.glossy("M2 -36 C-2 -12 -20 0 -37 6 C-46 -16 -30 -42 2 -36 z", kChestnut, {.outline = 1.4, .shine = 0.35});
        c.stroke("M-6 -31 Q-14 -12 -33 -3", kChestnut.darker(0.25), 1.3);
    });
    for (const Vec bead : Path("M-25 -42 Q0 -53 25 -42").points(7))
        pearl(c, bead, 5);
    bow(c, {34, -42}, 19);
}

void clipCushion(Canvas& c) {
    const Path cushion = heartShape({0, 6}, 78);
    c.outlined(scalloped(cushion, 26).close(), kWhite, kLilac, 1.8);
    c.glossy(heartShape({0, 7}, 73), kLilac, {.outline = 1.5, .shine = 0.3, .depth = 10});
    c.dashed(heartShape({0, 8}, 64), kWhite.alpha(0.7), 1.6, 5, 5);
    // The ornament is drawn last, over the blunt end of the rod, and inside the pin's turned
    // frame. The callers therefore turn it back: the flower by the full 100 degrees, while the bow
    // stays at 20 - 35 = -15 and the diamond at 30 - 40 = -10.
    const auto pin = [&](Vec head, double degrees, const Canvas::Drawing& ornament) {
        c.at(head, 1, degrees, [&] {
            c.rod("M0 -3.5 H44 a3.5 3.5 0 0 1 0 7 H0", kGold, 3.5, 1.3);
            ornament();
        });
    };
    pin({36, -26}, 100, [&] { c.at({}, 1, -100, [&] { flower(c, {}, 23, kLemon); }); });
    pin({-36, -26}, 20, [&] { c.at({}, 1, -35, [&] { bow(c, {}, 28); }); });
    pin({-16, 24}, 30, [&] { c.at({}, 1, -40, [&] { diamond(c, {}, 21); }); });
}

void jewelBox(Canvas& c) {
    c.glossy("M-66 14 V-40 C-66 -76 66 -76 66 -40 V14 z", kRose, {.shine = 0.3});
    const Path lining = "M-56 14 V-38 C-56 -64 56 -64 56 -38 V14 z";
    c.outlined(lining, vertical({kBerry, kBerry.darker(0.25)}), kGold, 2);
    // The tiara goes in before the front and the gold rim, which then hide its foot and make it
    // seem to lie inside. The feet below are likewise tucked under the front.
    c.at({0, 6}, [&] { drawTiara(c); });
    c.bothSides(0, [&] { pearl(c, {-52, 74}, 9, kGold); });
    c.glossy(polygon({{-72, 16}, {72, 16}, {66, 73}, {-66, 73}}, 12), kRose, {.shine = 0.3});
    c.glossy(capsule({-76, 10, 152, 13}), kGold, {.outline = 2});
    c.stroke(rect({-57, 32, 114, 32}, 9), kBlush, 2);
    heart(c, {0, 46}, 15, kGold);
    // The necklace starts and ends at the rim, and comes after the front so that it hangs down
    // over it.
    for (const Vec bead : Path("M26 12 C26 62 62 62 60 12").points(11))
        pearl(c, bead, 5);
    sparkle(c, {-40, -44}, 11);
}

} // namespace art::tools
