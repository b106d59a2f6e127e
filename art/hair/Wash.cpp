#include "art/hair/Wash.h"

#include "art/kit/Kit.h"
#include "art/locks/Styling.h"

namespace art {
namespace {

constexpr Box kTangleArea{-330, -90, 660, 680};
constexpr Box kLatherArea{-289, -90, 600, 540};
constexpr Box kWetArea = Box::around({0, 260}, 460, 800);
constexpr Color kDust = rgb(0x8A6A48);

/// From the left temple over the crown to the right one, through the thick of the hair.
Path crownLine() {
    return "M-196 330 C-216 150 -120 56 0 56 C120 56 216 150 196 330";
}

Hair tangledSide(int seed) {
    Random random(seed);
    Hair hair;
    for (const Vec root : Path("M-20 50 C-130 50 -200 160 -200 440").points(15)) {
        const double heading = (root - Vec{0, 250}).angle() + random.around(24) - 14;
        const double length = random.between(80, 116);
        const double curl = random.chance(0.5) ? 1 : -1;
        const Path tuft = Path("M0 0 C30 -34 50 26 80 14 C102 4 98 -24 80 -22").stretched(length / 100, curl);
        hair.push_back(wisp(tuft.rotated(heading).moved(root), random.between(10, 24), -4));
    }
    hair += fall({.inner = "M4 120 C-60 110 -132 160 -136 270 C-140 370 -96 430 -104 560",
                  .outer = "M4 20 C-100 -16 -226 80 -236 270 C-242 370 -250 440 -240 540",
                  .locks = 6,
                  .texture = Texture::Wavy,
                  .looseFrom = 90,
                  .size = 0.8 + 0.12 * seed,
                  .innerLight = -22,
                  .outerLight = -6,
                  .seed = seed});
    for (const Vec root : Path("M-10 50 C-120 60 -186 160 -186 420").points(14)) {
        const double sway = random.around(56);
        const Path stray = Path().moveTo(root).curveTo(root + Vec{sway - 30, 30}, root + Vec{-sway - 20, 80},
                                                       root + Vec{sway * 0.7 - 16, 128});
        hair.push_back(wisp(stray, random.between(9, 24), 0));
        hair.back().rootBlend = 30;
    }
    return hair;
}

void drawLeaf(Canvas& c, Vec base, double degrees, Color color) {
    c.at(base, 1, degrees, [&] {
        c.glossy(leafShape({}, {58, 0}, 30), color, {.outline = 2, .shadow = 3, .shine = 0.2});
        c.stroke("M-10 2 Q20 -2 48 0 M16 0 l10 -8 M16 0 l10 8 M30 0 l8 -6 M30 0 l8 6", color.darker(0.4), 1.8);
    });
}

void addWash(Studio& studio) {
    studio.cutout("hair1/Aa.png", kTangleArea, [](Canvas& c) { drawHair(c, tangledHair()); });
    studio.cutout("hair1/Aa_2.png", kTangleArea, drawGrime);
    for (int amount = 1; amount <= 3; ++amount)
        studio.cutout(numbered("hair1/Ab_#.png", amount), kLatherArea, [=](Canvas& c) { drawLather(c, amount); });
    for (int length = 1; length <= 4; ++length)
        studio.cutout(numbered("hair1/Ac_#.png", length), kWetArea, [=](Canvas& c) { drawHair(c, wetHair(length)); });
}

const Assets kAssets(addWash);

} // namespace

Hair tangledHair() {
    Hair hair = tangledSide(1);
    hair += mirrored(tangledSide(2));
    for (const char* spine :
         {"M-10 50 C-90 80 -130 160 -112 250", "M10 50 C100 80 134 170 118 244", "M0 44 C-60 90 -50 170 -88 214",
          "M4 44 C70 90 50 160 84 212", "M0 40 C40 100 10 160 44 200", "M0 40 C-40 100 -14 150 -44 204",
          "M2 36 C-24 100 26 160 -4 226"})
        hair.push_back(wisp(spine, 44, -2));
    hair.push_back(wisp("M0 50 C-30 -10 10 -70 46 -44", 16));
    hair.push_back(wisp("M0 50 C0 0 -30 -40 -62 -26", 12));
    // Unwashed hair is dull.
    for (Lock& lock : hair)
        for (Knot& knot : lock.knots)
            knot.shine *= 0.45;
    return hair;
}

void drawGrime(Canvas& c) {
    Random random(4);
    for (const Vec place : crownLine().points(11)) {
        const Vec center = place + random.in({-20, -20, 40, 40});
        c.soft(ellipse(center, 26, 19), kDust.alpha(0.55), 7);
        for (int i = 0; i < 5; ++i) {
            const Vec speck = center + random.in({-28, -26, 56, 52});
            c.fill(circle(speck, random.between(1.5, 4.5)), i < 3 ? kDust.darker(0.35).alpha(0.8) : kCream.alpha(0.85));
        }
    }
    c.rod("M104 96 L186 22 M150 56 L154 18 M166 40 L200 46", kCocoa.lighter(0.15), 6, 1.5);
    drawLeaf(c, {-128, 104}, -140, kLeaf);
    drawLeaf(c, {176, 290}, 40, kOrange);
    drawLeaf(c, {-180, 370}, 130, kGold);
    drawLeaf(c, {182, 26}, -50, kLeaf);
    c.soft(ellipse({84, 372}, 20, 9).rotated(-20, {84, 372}), kDust.alpha(0.4), 4);
    for (const Vec foot : {Vec{-236, 70}, {-196, 14}, {250, 104}})
        c.fill(taper("M0 0 C-22 -18 20 -36 0 -54 Q-10 -64 -4 -76", 1, 8, 1).moved(foot), rgb(0x9DB054, 0.7));
}

void drawLather(Canvas& c, int amount) {
    Random random(7);
    for (int row = amount; row > 0; --row) {
        for (const Vec place : crownLine().scaled(0.8 + 0.12 * row, {0, 300}).points(6 + 2 * row)) {
            Path foam = circle(place, 28);
            for (int angle = 0; angle < 360; angle += 52) {
                const Vec center = place + polar(random.between(20, 36), angle);
                foam += circle(center, random.between(11, 23));
            }
            c.outlined(foam, kWhite, kSky.lighter(0.45), 1.5);
            c.innerShade(foam, kSky.lighter(0.45).alpha(0.7), 6, {-4, -7});
        }
    }
    for (const Vec place : crownLine().scaled(1.08, {0, 330}).points(7 * amount)) {
        const Vec center = place + random.in({-46, -56, 92, 92});
        bubble(c, center, random.between(8, 21));
    }
}

Hair wetHair(int length) {
    const double hem = 360 + 72 * length;
    const auto side = [&](int seed) {
        Hair hair = fall({.inner = "M2 110 C-60 100 -130 160 -134 270 C-138 370 -92 430 -96 660",
                          .outer = "M2 24 C-84 -8 -184 86 -188 240 C-190 340 -172 440 -184 660",
                          .locks = 6,
                          .hem = hem,
                          .size = 1.4,
                          .flick = 6,
                          .innerLight = -16,
                          .outerLight = -4,
                          .seed = seed});
        return hair += fall({.inner = "M2 138 C-34 128 -108 176 -118 270 C-122 340 -96 400 -88 660",
                             .outer = "M2 44 C-56 0 -146 90 -152 245 C-156 330 -140 400 -136 660",
                             .locks = 4,
                             .thinned = true,
                             .hem = hem - 40,
                             .flick = 8,
                             .seed = seed});
    };
    Hair hair = side(1);
    hair += mirrored(side(2));
    for (const char* spine :
         {"M-4 90 C-40 130 -20 180 -46 216", "M4 90 C30 130 50 160 40 200", "M0 90 C-8 140 12 180 0 226"}) {
        hair.push_back(wisp(spine, 13));
        hair.back().rootBlend = 40;
    }
    // Water darkens hair and sharpens its shine.
    for (Lock& lock : hair)
        for (Knot& knot : lock.knots)
            knot.shine = knot.shine * 1.25 + 0.7 * bell(knot.at.y, 250, 22);
    return lightened(hair, -24);
}

} // namespace art
