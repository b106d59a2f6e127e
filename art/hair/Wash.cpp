/*
 * Draws hair through a wash: tangled hair, the dirt caught in it, three amounts of lather and wet
 * hair in four lengths, each registered by addWash. Hair functions return locks that drawHair
 * paints, while grime and lather paint straight onto the canvas. Both of these follow crownLine,
 * which keeps them on the same arch over the head. Random numbers come from generators with fixed
 * seeds that helpers share by reference, so adding or removing one draw changes whatever is drawn
 * after it from the same generator.
 */
#include "art/hair/Wash.h"

#include "art/kit/Kit.h"
#include "art/locks/Styling.h"

namespace art {
namespace {

// The tangled hair and its grime share this area, so a point in one picture lies at the same place
// in the other.
constexpr Box kTangleArea{-330, -90, 660, 680};
constexpr Box kLatherArea{-289, -90, 600, 540};
// Reaches down to y 660, where the wet strands' lines end, and so holds the longest hem, 648.
constexpr Box kWetArea = Box::around({0, 260}, 460, 800);
constexpr Color kMud = rgb(0xB08558);

/// From the left temple over the crown to the right one, through the thick of the hair.
Path crownLine() {
    return "M-196 330 C-216 150 -120 56 0 56 C120 56 216 150 196 330";
}

/// A few hairs that have wound themselves round and round.
Hair snarl(Vec center, double radius, Random& random) {
    Hair hair;
    for (int strand = 0; strand < 3; ++strand) {
        const double start = random.between(0, 360);
        std::vector<Vec> loops;
        for (int step = 0; step < 9; ++step)
            loops.push_back(center + polar(radius * random.between(0.5, 1.1), start + 75 * step));
        hair.push_back(wisp(spline(loops), 6, 16));
    }
    return hair;
}

/// Tufts that droop out all round, and single hairs that fly further.
Hair tufts(Random& random) {
    Hair hair;
    for (const Vec root : Path("M-30 44 C-140 56 -204 160 -208 440").points(8)) {
        // The spines below run along x, and this turns them away from the head's middle at {0,
        // 250}. The line's end, {-208, 440}, lies at about 138 degrees; less 30 that is 108, so a
        // tuft there hangs nearly straight down, give or take the random part.
        const double heading = (root - Vec{0, 250}).angle() + random.around(14) - 30;
        const double length = random.between(0.85, 1.15);
        const auto add = [&](const Path& spine, double width) {
            // The stretch comes before the turn, so it lengthens the spine along its own axis. One
            // length and one heading serve the whole tuft, which keeps its hairs together.
            hair.push_back(wisp(spine.stretched(length, 1).rotated(heading).moved(root), width, -2));
        };
        add("M-10 0 C30 24 76 20 104 -22", 30);
        add("M-10 10 C24 36 50 44 80 30", 15);
        if (random.chance(0.7))
            add("M10 10 C40 50 78 66 90 50 C98 34 72 30 74 50 C76 68 100 74 116 62", 5.5);
    }
    return hair;
}

// The seed does more than feed the generator: it also sets the lock size and the height of the
// snarls. Seed 1 gives size 0.92 and snarls at y 202 and 476, seed 2 gives 1.04 with 264 and 432.
// Much larger seeds would push the snarls off the hair.
Hair tangledSide(int seed) {
    Random random(seed);
    Hair hair = tufts(random);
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
        // The two control points sway opposite ways, which bends the hair into an S. With a sway
        // of 40 they lie at x 10 and -60 from the root, and the tip at 12.
        const Path stray = Path().moveTo(root).curveTo(root + Vec{sway - 30, 30}, root + Vec{-sway - 20, 80},
                                                       root + Vec{sway * 0.7 - 16, 128});
        hair.push_back(wisp(stray, random.between(9, 24), 0));
        // Changes the wisp just added, so it must directly follow the push_back.
        hair.back().rootBlend = 30;
    }
    hair += snarl({-198, 140 + 62 * seed}, 30, random);
    hair += snarl({-170, 520 - 44 * seed}, 26, random);
    return hair;
}

void drawLeaf(Canvas& c, Vec base, double degrees, Color color) {
    // The leaf lies along x from its base, so the angle is the way its tip points. The stalk
    // sticks out 10 behind the base.
    c.at(base, 1, degrees, [&] {
        c.glossy(leafShape({}, {58, 0}, 30), color, {.outline = 2, .shadow = 3, .shine = 0.2});
        c.stroke("M-10 2 Q20 -2 48 0 M16 0 l10 -8 M16 0 l10 8 M30 0 l8 -6 M30 0 l8 6", color.darker(0.4), 1.8);
    });
}

void drawMud(Canvas& c, Vec center, double radius, Random& random) {
    // The splash is drawn about 25 in radius, so dividing by 25 gives the scale: a radius of 24
    // becomes 0.96.
    c.at(center, radius / 25, random.around(16), [&] {
        const Path splash = "M-24 -2 C-32 -16 -14 -22 -6 -16 C2 -28 22 -22 20 -10 C34 -8 32 8 20 10 C16 12 20 22 14 22 "
                            "C8 22 10 12 4 14 C-2 16 4 36 -6 36 C-16 36 -8 16 -16 13 C-26 14 -30 4 -24 -2 z";
        c.glossy(splash + circle({33, -22}, 4) + circle({-34, 20}, 3), kMud,
                 {.outline = 1.5, .shine = 0.3, .body = kMud});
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

// The two sides use different seeds, so the halves do not mirror each other. The dimming of the
// shine runs last, over the sides, the fringe and the stray hairs alike; a lock added after it
// would stay bright.
Hair tangledHair() {
    Hair hair = tangledSide(1);
    hair += mirrored(tangledSide(2));
    for (const char* spine :
         {"M-10 50 C-90 80 -140 160 -120 262", "M10 50 C100 80 142 170 122 256", "M-4 46 C-50 80 -96 130 -92 200",
          "M4 46 C56 80 100 130 96 196", "M0 40 C-20 90 -50 130 -46 196", "M0 40 C24 90 50 130 48 190", "M0 36 V196"})
        hair.push_back(wisp(spine, 56, -14));
    // The fringe has been blown to one side, all but a lock or two.
    for (const char* spine :
         {"M6 44 C80 70 100 150 128 204", "M0 44 C-70 80 -70 170 -118 226", "M4 44 C60 90 84 160 62 222",
          "M0 42 C-30 100 -30 170 -82 218", "M4 40 C44 100 44 170 8 214", "M2 38 C14 110 4 180 -40 232"})
        hair.push_back(wisp(spine, 32, 0));
    for (const char* spine : {"M0 50 C-40 110 10 170 46 226", "M0 50 C-70 110 -90 170 -60 228",
                              "M0 50 C-20 0 0 -56 44 -52", "M0 50 C4 0 -20 -40 -56 -34"})
        hair.push_back(wisp(spine, 9, 8));
    // Unwashed hair is dull.
    for (Lock& lock : hair)
        for (Knot& knot : lock.knots)
            knot.shine *= 0.45;
    return hair;
}

void drawGrime(Canvas& c) {
    Random random(4);
    for (const Vec place : crownLine().points(22)) {
        // The box is centred on zero, so a speck strays up to 30 from the line either way. The
        // specks share the generator with the mud, so a different number of them also tilts the
        // splashes differently.
        const Vec speck = place + random.in({-30, -30, 60, 60});
        c.fill(circle(speck, random.between(2, 4.5)), kMud.lighter(0.4).alpha(0.85));
    }
    drawMud(c, {-58, 84}, 24, random);
    drawMud(c, {-182, 262}, 21, random);
    drawMud(c, {160, 178}, 26, random);
    drawMud(c, {186, 430}, 18, random);
    c.rod("M104 96 L186 22 M150 56 L154 18 M166 40 L200 46", kCocoa.lighter(0.15), 6, 1.5);
    drawLeaf(c, {-128, 104}, -140, kLeaf);
    drawLeaf(c, {176, 290}, 40, kOrange);
    drawLeaf(c, {-180, 370}, 130, kGold);
    drawLeaf(c, {182, 26}, -50, kLeaf);
    c.soft(ellipse({84, 376}, 19, 10).rotated(-20, {84, 376}), kMud.alpha(0.5), 3);
}

void drawLather(Canvas& c, int amount) {
    Random random(7);
    // Rows go from the outermost inwards, so each inner one overlaps the one outside it. For
    // amount 3 the scales are 1.16, 1.04 and 0.92, with 12, 10 and 8 clumps; amount 1 draws only
    // the last of these.
    for (int row = amount; row > 0; --row) {
        for (const Vec place : crownLine().scaled(0.8 + 0.12 * row, {0, 300}).points(6 + 2 * row)) {
            Path foam = circle(place, 28);
            // Steps of 52 give seven blobs, from 0 to 312 degrees. They join the middle circle in
            // one path, so a single call outlines and shades the whole clump.
            for (int angle = 0; angle < 360; angle += 52) {
                const Vec center = place + polar(random.between(20, 36), angle);
                foam += circle(center, random.between(11, 23));
            }
            c.outlined(foam, kWhite, kSky.lighter(0.45), 1.5);
            c.innerShade(foam, kSky.lighter(0.45).alpha(0.7), 6, {-4, -7});
        }
    }
    for (const Vec place : crownLine().scaled(1.08, {0, 330}).points(7 * amount)) {
        // The box reaches 56 up but only 36 down, so bubbles tend to rise above the foam. There
        // are 7 for each step of the amount.
        const Vec center = place + random.in({-46, -56, 92, 92});
        bubble(c, center, random.between(8, 21));
    }
}

Hair wetHair(int length) {
    // Gives 432, 504, 576 and 648 for lengths 1 to 4. All lengths use the same lines, which run on
    // to 660, below the longest hem.
    const double hem = 360 + 72 * length;
    // Almost as full as dry hair, which would otherwise fade in as a halo around it.
    const auto side = [&](int seed) {
        Hair hair = fall({.inner = "M2 110 C-60 100 -130 160 -134 270 C-138 370 -92 430 -96 660",
                          .outer = "M2 13 C-92 -20 -216 80 -223 256 C-226 350 -204 440 -214 660",
                          .locks = 7,
                          .hem = hem,
                          .size = 1.4,
                          .flick = 6,
                          .innerLight = -16,
                          .outerLight = -4,
                          .seed = seed});
        // A second, thinned layer nearer the face, with a hem 40 higher than the outer one.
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
    // The darkening covers both sides and the fringe, since they are all in one list by now.
    return lightened(hair, -24);
}

} // namespace art
