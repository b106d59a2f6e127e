// Two dyes pouring into a happy flask.
#include "art/home/Modes.h"

namespace art {
namespace {

/// The menu lets a drop fall down this line.
constexpr double kDripX = -109;

void drawFlaskFace(Canvas& c) {
    c.bothSides(0, [&] {
        c.soft(ellipse({-47, 60}, 13, 8), kCherry.alpha(0.55), 2);
        c.fill(ellipse({-28, 42}, 10, 13), kPlum);
    });
    // The glints stay outside bothSides because they sit to the same side in both eyes, as from
    // one light. Mirroring would turn one pair round.
    for (const int x : {-28, 28})
        c.fill(circle({x - 3, 37}, 4.5) + circle({x + 4, 47}, 2), kWhite);
    const Path mouth = "M-14 56 Q0 59 14 56 C13 76 -13 76 -14 56 z";
    c.fill(mouth, kPlum);
    // The tongue reaches down to y 85, beyond the lip, and the clip cuts it to the mouth.
    c.clip(mouth, [&] { c.fill(circle({0, 75}, 10), kRose); });
}

// The order builds the depth: the streams go in before the liquid, whose surface then hides their
// lower ends at y 0, and the rim comes late to cover their upper ends at -96.
void drawFlask(Canvas& c) {
    const Path glass = Path("M0 -92 H27 V-52 C62 -40 88 -8 88 32 C88 82 48 122 0 122").symmetric();
    c.outlined(glass, horizontal({kWhite, kIce, kSky.lighter(0.55)}), kSky.darker(0.3), 3);
    c.fill(taper("M-9 -96 V0", 11, 9, 12), kRose);
    c.fill(taper("M9 -96 V0", 11, 9, 12), kSky);
    // Shrinking the glass about its own middle leaves a clear rim around the liquid. The waves run
    // past the glass on purpose, and the clip trims them.
    c.clip(glass.scaled(0.93, {0, 32}), [&] {
        c.fill("M-90 -10 Q-45 -30 0 -14 T90 -18 V130 H-90 z", kLilac.lighter(0.3));
        c.fill("M-90 -12 Q-45 6 0 -8 T90 -4 V130 H-90 z",
               linear({-60, -20}, {40, 120}, {kPink, kLemon, kMint, kSky, kLilac}));
        for (const Vec place : {Vec{-52, 14}, Vec{46, 12}, Vec{64, 40}, Vec{6, 12}})
            bubble(c, place, 7);
    });
    c.innerShade(glass, kViolet.alpha(0.35), 6, {-6, -6});
    c.fill(taper(arc({0, 32}, 72, 178, 236), 3, 11, 4), kWhite.alpha(0.9));
    drawFlaskFace(c);
    c.glossy(capsule({-36, -102, 72, 16}), kIce, {.outline = 2.5});
    bow(c, {26, -58}, 27, kViolet);
}

// Pours from the left. After the scaling in drawColorLabScene the stream ends near {-10, -101}, at
// the flask's rim and in line with the stream inside, so move the two together.
void drawPour(Canvas& c, Color dye) {
    c.glossy(taper("M-30 -140 Q-10 -132 -9 -90", 15, 13, 11), dye, {.outline = 1.5});
    c.at({-58, -152}, 1, 112, [&] {
        const Path glass = "M-16 -32 H16 V30 a16 16 0 0 1 -32 0 z";
        c.outlined(glass, cylinder(kIce), kSky.darker(0.3), 2.5);
        c.clip(glass.scaled(0.9), [&] { c.fill("M6 -34 L-20 30 V50 H20 V-34 z", cylinder(dye)); });
        c.fill(taper("M-9 -22 V30", 3, 4, 2), kWhite.alpha(0.85));
        c.glossy(capsule({-20, -37, 40, 9}), kIce, {.outline = 2});
    });
}

void drawDropper(Canvas& c) {
    c.at({kDripX, -66}, [&] {
        const Path pipe = Path("M0 -46 H8 V-18 L3 -2 H0").symmetric();
        c.outlined(pipe, cylinder(kIce), kSky.darker(0.3), 2);
        c.fill(Path("M0 -32 H6 V-18 L2 -3 H0").symmetric(), cylinder(kGold));
        c.glossy(capsule({-13, -52, 26, 9}), kPearl, {.outline = 2});
    });
    // Placed in the scene's coordinates and not the pipe's: the rubber ends at y -118, just where
    // the pipe's collar begins, -66 - 52.
    c.glossy(circle({kDripX, -143}, 16) + rect({kDripX - 9, -136, 18, 16}), kCoral, {.outline = 2});
}

void drawDyePot(Canvas& c, Vec foot, Color dye) {
    c.at(foot, [&] {
        c.glossy(rect({-24, -46, 48, 50}, 13), dye, {.outline = 2});
        c.glossy(capsule({-21, -53, 42, 11}), kIce, {.outline = 2});
        c.fill(heartShape({0, -22}, 10), kWhite.alpha(0.9));
    });
}

} // namespace

void drawColorLabScene(Canvas& c) {
    c.at({2, 0}, [&] {
        // The blue dye is the same pour flipped from left to right, which matches the blue stream
        // on the right inside the flask.
        c.at({2, -10}, 0.86, [&] { c.stretched({0, -16}, -1, 1, [&] { drawPour(c, kSky); }); });
        c.at({-2, -10}, 0.86, [&] { c.at({0, -16}, [&] { drawPour(c, kRose); }); });
        drawFlask(c);
    });
    // Shifts the dropper down only, so its tip stays on kDripX, above the pot that stands on the
    // same line.
    c.at({0, 14}, [&] { drawDropper(c); });
    drawDyePot(c, {kDripX, 130}, kGold);
    drawDyePot(c, {104, 138}, kLeaf);
}

} // namespace art
