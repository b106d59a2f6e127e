// Bottles, pots and jars of dye. The dye is a grey picture that the game tints; the glass is another.
#include "art/kit/Kit.h"

namespace art {
namespace {

constexpr Color kGlassEdge = rgb(0x8F78C4);

// Uses greys only, as the tint supplies the colour. The gradient and the darker edge give the
// shape its roundness, and they survive tinting as lighter and darker shades.
void drawLiquid(Canvas& c, const Path& shape) {
    c.fill(shape, vertical({grey(150), grey(130), grey(116)}));
    c.innerShade(shape, grey(70, 0.6), 5, {-3, -4});
}

// Adds edges but no filling, so what lies beneath stays visible. A caller that wants a body of
// glass must fill the shape first.
void drawGlass(Canvas& c, const Path& shape) {
    c.innerShade(shape, kWhite.alpha(0.75), 2);
    c.stroke(shape, kGlassEdge, 2.5);
}

// Measured from the corner of a picture 96 wide, with its axis at x = 48. The jar and the pot lie
// about the origin instead and need addCentered.
Path flaskShape() {
    return Path("M48 20 H58 V32 C74 37 82 48 82 61 C82 80 68 90 48 90").symmetric(48);
}

void drawFlaskDye(Canvas& c) {
    // The clip keeps what is below the wavy surface, and drawFlask fills what is above the same
    // curve. The curve must be changed in all three places, or the two pictures will gap or
    // overlap.
    c.clip("M0 40 Q24 33 48 39 T96 37 V96 H0 z", [&] {
        drawLiquid(c, flaskShape());
        // Half of this wide line falls above the surface and is clipped away, leaving a bright rim
        // on the liquid.
        c.clip(flaskShape(), [&] { c.stroke("M0 40 Q24 33 48 39 T96 37", grey(200), 7); });
    });
}

void drawFlask(Canvas& c) {
    c.clip("M0 40 Q24 33 48 39 T96 37 V0 H0 z", [&] { c.fill(flaskShape(), kIce.alpha(0.85)); });
    drawGlass(c, flaskShape());
    // The gleams belong to the glass picture and not to the dye, so they stay white whatever the
    // tint.
    c.fill(taper("M33 43 Q20 52 22 68", 3, 7, 2), kWhite.alpha(0.85));
    c.fill(circle({63, 72}, 3.5) + circle({55, 79}, 2) + circle({68, 61}, 2), kWhite.alpha(0.5));
    c.glossy(heartShape({48, 12}, 11), kRose, {.outline = 1.5});
    c.glossy(capsule({33, 18, 30, 9}), kGold, {.outline = 1.5});
    sparkle(c, {49, 61}, 9);
}

Path jarShape() {
    return Path("M0 -26 H30 C30 -20 43 -19 43 -4 V22 Q43 39 26 39 H0").symmetric();
}

// Lies inside the jar, which spans -43 to 43 across and -26 to 39 down, and so leaves a band of
// clear glass all round.
Path jarContents() {
    return rect({-40, -13, 80, 49}, 13);
}

void drawJar(Canvas& c) {
    drawGlass(c, jarShape());
    c.glossy(rect({-35, -38, 70, 14}, 6), kGold, {.outline = 2});
    c.dashed("M-28 -31 H30", kGold.darker(0.25), 3, 0, 8);
}

// The light is a parameter because the gleam is drawn on glass in white, but in grey where it is
// part of a picture to be tinted.
void drawJarGleam(Canvas& c, Color light) {
    c.fill(taper("M-31 -5 V24", 5, 6, 3) + sparkleShape({17, 8}, 12) + sparkleShape({2, 22}, 6), light);
}

void drawPot(Canvas& c) {
    const Path bowl = Path("M0 -14 H43 C43 14 34 30 20 35 L24 43 H0").symmetric();
    c.layer({.outline = 3, .shadow = 3}, [&] {
        c.glossy(bowl, kPearl);
        c.outlined(ellipse({0, -15}, 45, 18), kGold, kGold.darker(0.4), 2);
        c.outlined(ellipse({0, -15}, 39, 13), vertical({kLilac, kLavender}), kGold.darker(0.25), 1);
    });
}

void drawPotOfRainbow(Canvas& c) {
    drawPot(c);
    c.clip(ellipse({0, -15}, 39, 13), [&] {
        // The rainbow sits 3 lower than the opening it is clipped to, so a sliver of the lilac
        // inside shows at the back and gives the pot depth.
        c.fill(ellipse({0, -12}, 39, 13), horizontal(Stops(kRainbow.begin(), kRainbow.end())));
        c.fill(ellipse({-12, -17}, 14, 3), kWhite.alpha(0.6));
    });
    heart(c, {0, 19}, 11);
}

void drawPotDye(Canvas& c) {
    const Path drips = "M-30 -8 V10 a6 6 0 0 0 12 0 a4 4 0 0 1 8 0 V22 a6.5 6.5 0 0 0 13 0 V8 Q4 2 12 1 V-8 z";
    // The drips are traced down the left and up the right, against the ellipse. Reversing them
    // makes both run the same way, so their overlap is filled and not cut out as a hole.
    drawLiquid(c, ellipse({0, -15}, 39, 14) + drips.reversed());
    c.fill(ellipse({-12, -19}, 15, 3.5) + capsule({-7, 10, 3, 13}), grey(225));
}

void drawClipping(Canvas& c) {
    for (int i = 0; i < 4; ++i) {
        // The four locks fan out from near their upper ends, at -16, -5, 6 and 17 degrees, each a
        // little lighter than the one before.
        const Path lock = taper("M-4 -24 Q10 -2 -4 24", 1, 7, 0).rotated(i * 11 - 16, {0, -20}).moved(c.center());
        c.outlined(lock, grey(118 + 14 * i), grey(90), 0.7);
    }
}

// Moves the origin to the middle of the picture, so that painters drawn about (0, 0) fit any size.
void addCentered(Studio& studio, const char* name, int size, const Painter& painter) {
    studio.picture(name, size, size, [=](Canvas& c) { c.at(c.center(), [&] { painter(c); }); });
}

void addGradientJars(Studio& studio) {
    // In the picker the jar stands high, so that a price hides neither of its colours.
    const auto addRaised = [&](const char* name, int size, const Painter& painter) {
        // The dye and the glass differ in size, 84 and 96, but share this shift and scale about
        // their middles. They match when laid centre on centre, so both must go through here.
        addCentered(studio, name, size, [=](Canvas& c) { c.at({0, -9}, 0.86, [&] { painter(c); }); });
    };
    addRaised("icon/gradient_ys.png", 84, [](Canvas& c) { drawLiquid(c, jarContents()); });
    addRaised("icon/gradient_ksg.png", 96, [](Canvas& c) {
        // The reversed contents cut a window in the glass, through which the tinted dye shows at
        // full strength.
        c.fill(jarShape() + jarContents().reversed(), kIce.alpha(0.9));
        drawJar(c);
        drawJarGleam(c, kWhite.alpha(0.8));
    });
    addCentered(studio, "icon/gradient_kicon.png", 112, [](Canvas& c) {
        c.layer({.outline = 4, .shadow = 3}, [&] {
            // Filled whole, with no window, unlike the jar in the picker.
            c.fill(jarShape(), kIce);
            drawJar(c);
        });
    });
    addCentered(studio, "icon/gradient_moren.png", 96, [](Canvas& c) {
        c.fill(jarContents(), vertical({kSky, kLilac, kRose}));
        drawJarGleam(c, kWhite.alpha(0.8));
    });
    // Lies over the jar on the tool bar, which is shown a little reduced.
    addCentered(studio, "icon/gradient_kyanse.png", 96, [](Canvas& c) {
        c.at({}, 0.95, [&] {
            drawLiquid(c, jarContents());
            drawJarGleam(c, grey(235));
        });
    });
}

void addDyes(Studio& studio) {
    studio.picture("icon/goumai_rsj_1.png", 96, 96, drawFlaskDye);
    studio.picture("icon/goumai_rsj_2.png", 96, 96, drawFlask);
    addGradientJars(studio);
    addCentered(studio, "icon/mf_pic_10.png", 112, drawPotOfRainbow);
    addCentered(studio, "icon/mf_pic_11.png", 112, drawPot);
    addCentered(studio, "gamescene/mf_pic_12.png", 112, drawPotDye);
    studio.picture("icon/mf_dh_13.png", 48, 60, drawClipping);

    // The row of tubes in use, each with a tag for its count.
    const Path tube = "M3 12 H23 V54 a10 10 0 0 1 -20 0 z";
    studio.picture("gamescene/renwu_xiaoshiguan_2.png", 52, 70, [=](Canvas& c) {
        // The liquid begins at y = 24, just where the pale empty part of the glass picture ends.
        // The two pictures have the same size and share one tube outline, so they can lie at the
        // same spot.
        c.clip(rect({0, 24, 26, 46}), [&] { drawLiquid(c, tube); });
    });
    studio.picture("gamescene/renwu_xiaoshiguan_1.png", 52, 70, [=](Canvas& c) {
        c.outlined(rect({22, 7, 29, 22}, 7), kViolet, kWhite, 1);
        c.fill(rect({3, 12, 20, 12}), kIce);
        drawGlass(c, tube);
        c.stroke("M8 20 V52", kWhite.alpha(0.75), 3);
        c.glossy(rect({5, 2, 16, 9}, 3), kWood, {.outline = 1.2});
        c.glossy(capsule({1, 9, 24, 6}), kIce, {.outline = 1});
    });
    studio.digits("gamescene/renwu_xiaoshiguan_3.png", "×0123456789", 14, 20, {.edge = kPlum, .edgeWidth = 0.06});
}

const Assets kAssets(addDyes);

} // namespace
} // namespace art
