// The bottles of the mixing table. Their liquids are grey pictures of their own, which the game dyes.
#include "art/mixing/Glassware.h"

#include "art/kit/Kit.h"

namespace art {
namespace {

constexpr Color kUndyed = grey(128);
constexpr Color kGlassEdge = rgb(0x8F86D6);
constexpr double kBottleLevel = -21;
constexpr double kFlaskLevel = -20;
constexpr int kPourFrames = 15;
constexpr double kDegreesPerFrame = 6;

// The outer wall, given as its right half and mirrored. bottleInside follows it 3 units in at the
// side and 4 at the floor, 42 against 45 and 54 against 58, so a change here needs a matching
// change there.
Path bottleOutline() {
    return Path("M0 -55 H17 V-33 C17 -24 45 -20 45 15 C45 42 30 58 14 58 H0").symmetric();
}

Path flaskOutline() {
    return Path("M0 -98 H30 V-72 C30 -56 94 -50 94 24 C94 74 68 104 42 104 H0").symmetric();
}

Path flaskInside() {
    return Path("M0 -98 H25 V-71 C25 -52 88 -46 88 24 C88 70 65 96 41 96 H0").symmetric();
}

// The fill is nearly clear so that a liquid underneath shows through. The thickness also sets the
// edge line: 4.5 for the flask gives about 3.4, and 2.2 for the bottle about 2.6.
void drawGlass(Canvas& c, const Path& outline, double thickness) {
    c.fill(outline, kWhite.alpha(0.07));
    c.innerShade(outline, kWhite.alpha(0.75), thickness);
    c.innerShade(outline, kSky.alpha(0.3), thickness, {-thickness, -thickness});
    c.stroke(outline, kGlassEdge, 1.8 + thickness * 0.35);
}

void drawFlaskGlass(Canvas& c) {
    drawGlass(c, flaskOutline(), 4.5);
    c.fill(taper("M-40 -38 C-66 -24 -78 4 -76 34", 3, 13, 4), kWhite.alpha(0.8));
    c.fill(circle({-71, 52}, 5), kWhite.alpha(0.75));
    c.fill(taper("M74 44 C70 66 58 82 42 87", 2, 6, 2), kWhite.alpha(0.45));
    c.stroke("M58 -16 H72 M68 0 H80 M64 16 H84", kWhite.alpha(0.85), 2.5);
    c.fill(capsule({-21, -90, 6, 16}), kWhite.alpha(0.8));
    c.glossy(capsule({-42, -107, 84, 17}), kSky.lighter(0.55), {.outline = 2});
    c.glossy(rect({-33, -76, 66, 12}, 5), kRose, {.outline = 1.5});
    bow(c, {22, -64}, 25);
}

void drawEmptyFlask(Canvas& c) {
    c.fill(flaskOutline(), vertical({kWhite.alpha(0.6), kIce.alpha(0.8)}));
    c.outlined(ellipse({0, 84}, 50, 11), kWhite.alpha(0.6), kSky.alpha(0.35), 1.5);
    // A dotted drop asks for the first colour.
    c.dashed(dropShape({0, 32}, 24), kViolet.alpha(0.8), 4.5, 0, 9);
}

/// The surface stays level until it reaches the lip; then the far side sinks as the bottle empties.
void drawTiltedLiquid(Canvas& c, int frame) {
    const double tilt = kDegreesPerFrame * (frame - 1);
    // The neck's left corner, about (-15, -55) when upright, turned by the same angle as the
    // bottle.
    const Vec lip = polar(57, -105 - tilt);
    // The larger y is the lower point. At first the lip side climbs 0.2 per degree. From 54
    // degrees, frame 10, it is held 7 above the lip instead, there at about -27 rather than -32,
    // and sinks as the lip does.
    const double atLip = std::max(kBottleLevel - tilt * 0.2, lip.y - 7);
    // Past 42 degrees the far side drops from -21 towards 54, the floor of the upright bottle; the
    // last frame, at 84 degrees, gets to about 51. The max keeps this side from standing higher
    // than the lip side.
    const double farSide = std::max(atLip, kBottleLevel + 75 * smoothstep(42, 90, tilt));
    glassware::liquid(c, glassware::bottleInside().rotated(-tilt), {-60, atLip}, {60, farSide}, kUndyed);
}

void drawStream(Canvas& c) {
    const auto width = [](double t) { return 15 - 5 * t + 2 * std::sin(t * 22); };
    const Path stream = brushStroke("M12 4 C9 70 15 150 12 216", width) + circle({12, 7}, 7) + circle({12, 217}, 6);
    c.fill(stream, horizontal({grey(140), grey(190), grey(128), grey(100)}));
}

void addGlassware(Studio& studio) {
    const auto addCentered = [&](const std::string& name, int width, int height, const Painter& painter) {
        studio.cutout(name, Box::around({}, width, height), painter);
    };
    // The glass and its liquid share one size and one centre, so the pictures line up when laid
    // over each other.
    addCentered("peise/peisejiemian_2_3.png", 100, 128, glassware::bottleGlass);
    addCentered("peise/peisejiemian_2_1.png", 100, 128, [](Canvas& c) { drawTiltedLiquid(c, 1); });
    // The frames are square because the bottle turns: the furthest corner of its inside lies about
    // 59 from the centre, within the half size of 66 at any angle.
    for (int frame = 1; frame <= kPourFrames; ++frame)
        addCentered(numbered("peise/sjxl_#.png", frame), 132, 132, [=](Canvas& c) { drawTiltedLiquid(c, frame); });
    studio.picture("peise/peisejiemian_2_5.png", 24, 225, drawStream);

    addCentered("peise/peisejiemian_1_2.png", 196, 222, drawFlaskGlass);
    addCentered("peise/peisejiemian_1_3.png", 196, 222, drawEmptyFlask);
    addCentered("peise/peisejiemian_1_4.png", 196, 222, [](Canvas& c) {
        glassware::liquid(c, flaskInside(), {-95, kFlaskLevel}, {95, kFlaskLevel}, kUndyed);
    });
}

const Assets kAssets(addGlassware);

} // namespace

Path glassware::bottleInside() {
    return Path("M0 -57 H14 V-32 C14 -21 42 -18 42 15 C42 40 28 54 14 54 H0").symmetric();
}

void glassware::bottleGlass(Canvas& c) {
    drawGlass(c, bottleOutline(), 2.2);
    c.fill(taper("M-20 -14 C-32 -6 -36 8 -34 22", 2, 8, 2.5), kWhite.alpha(0.85));
    c.fill(circle({-30, 33}, 3), kWhite.alpha(0.75));
    c.fill(taper("M34 26 C31 38 24 46 16 48", 1, 3.5, 1), kWhite.alpha(0.5));
    c.glossy(capsule({-23, -61, 46, 11}), kIce, {.outline = 1.6});
    c.glossy(rect({-19, -41, 38, 8}, 3), kGold, {.outline = 1.2});
}

void glassware::liquid(Canvas& c, const Path& inside, Vec surfaceLeft, Vec surfaceRight, Color color) {
    const Box bounds = inside.bounds();
    const double size = bounds.shortSide();
    // The body reaches 200 below the surface, more than the depth of either vessel, so only the
    // surface line and the vessel's walls shape the liquid.
    const Path body = polygon({surfaceLeft, surfaceRight, surfaceRight + Vec{0, 200}, surfaceLeft + Vec{0, 200}});
    c.clip(inside, [&] {
        c.clip(body, [&] {
            c.paint(radial(bounds.at(0.52, 0.74), size * 0.62, {color.lighter(0.36), color, color.darker(0.2)}));
            c.stroke(line(surfaceLeft, surfaceRight), color.lighter(0.55), size * 0.11);
            // The fixed seed repeats the same sequence on each call, so the bubbles keep their
            // places within the bounds from one picture to the next. Those above the surface are
            // clipped away.
            Random random(4);
            for (int i = 0; i < 9; ++i) {
                const Vec place = random.in(bounds.part(0.3, 0.5, 0.85, 0.9));
                c.fill(circle(place, size * random.between(0.012, 0.04)), color.lighter(0.8));
            }
        });
    });
}

void glassware::filledBottle(Canvas& c, Color color) {
    c.fill(bottleOutline(), kWhite.alpha(0.6));
    liquid(c, bottleInside(), {-60, kBottleLevel}, {60, kBottleLevel}, color);
    // The glass goes last so that its highlights lie over the liquid.
    bottleGlass(c);
}

void glassware::emptyTube(Canvas& c) {
    const Path glass = "M-14 -34 H14 V31 a14 14 0 0 1 -28 0 z";
    c.glossy(rect({-10, -47, 20, 16}, 4), kWood, {.outline = 1.5, .shine = 0.3});
    c.outlined(glass, cylinder(kIce), kGlassEdge, 2);
    c.stroke("M3 -14 H11 M6 -2 H11 M3 10 H11 M6 22 H11", kSky.darker(0.1), 1.6);
    c.fill(taper("M-7.5 -24 V30", 3.5, 4, 1.5), kWhite);
    // The lip covers the joint between cork and glass at y -34.
    c.glossy(capsule({-18, -38, 36, 8}), kIce, {.outline = 1.5});
}

} // namespace art
