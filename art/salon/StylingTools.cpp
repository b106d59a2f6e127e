/*
 * Paints the cutting, heating and dyeing tools, and a sample lock of hair, straight onto the given
 * canvas, and keeps no state between calls. The public functions build on shared helpers: both
 * pairs of shears come from one half blade, two of the irons share a handle, and the brush and
 * comb share bristles and teeth with their dye. Parts are painted back to front, so later ones
 * hide the joints of earlier ones and the order of calls matters.
 */
#include "art/salon/Tools.h"

#include "art/kit/Kit.h"

namespace art::tools {
namespace {

constexpr Color kSteel = rgb(0xC3CDEB);
constexpr Color kHoney = rgb(0xF5AE4A);

// `reach` sets the blade's length above the screw: the path is drawn for 100, so 88 scales its
// height by 0.88. The finger loop keeps its size.
void drawShearHalf(Canvas& c, Color handle, double reach, bool toothed) {
    Path blade = Path("M-5 16 L-4 -100 Q-3 -106 1 -100 C12 -70 16 -30 11 12 z").stretched(1, reach / 100);
    if (toothed) {
        blade = blade.stretched(0.8, 1).moved(5, 0);
        for (int tooth = 0; tooth < 7; ++tooth)
            c.outlined(rect({-11, 6 - reach + tooth * 9, 16, 4.5}, 1.5), kSteel.lighter(0.5), kSteel.darker(0.42), 1.3);
    }
    c.outlined(blade, horizontal({{0, kWhite}, {0.35, kSteel.lighter(0.5)}, {0.4, kSteel}, {1, kSteel.darker(0.12)}}),
               kSteel.darker(0.45), 2);
    const Path loop = ellipse({-19, 66}, 22, 27) + taper("M2 12 Q-4 28 -12 43", 16, 13, 16);
    c.glossy(loop + ellipse({-19, 68}, 11.5, 16).reversed(), handle, {.depth = 3.5});
}

// The first half is the same shape mirrored, so its turn goes the other way and an opening of 9
// leaves 18 degrees between the blades. Only the second half can get teeth.
void drawShears(Canvas& c, double opening, Color handle, double reach, bool toothed) {
    c.stretched({}, -1, 1, [&] { c.at({}, 1, opening, [&] { drawShearHalf(c, handle, reach, false); }); });
    c.at({}, 1, opening, [&] { drawShearHalf(c, handle, reach, toothed); });
    pearl(c, {}, 8, kGold);
}

// Call this after painting the barrel: the gold collar, from y -8 to 5, hides the barrel's lower
// end.
void drawIronHandle(Canvas& c, Color color) {
    c.rod("M0 92 C0 108 -16 110 -24 102", color.darker(0.1), 4, 1.5);
    c.glossy(taper("M0 8 V82", 30, 31, 22), color, {.depth = 5});
    c.glossy(rect({-18, -8, 36, 13}, 5), kGold, {.outline = 2});
    pearl(c, {0, 26}, 6, kWhite);
    c.stroke("M-6 48 H6 M-6 57 H6 M-5 66 H5", color.darker(0.25), 2.5);
}

Path bristles() {
    return "M-20 -52 C-27 -72 -29 -88 -27 -100 Q0 -108 27 -100 C29 -88 27 -72 20 -52 z";
}

void drawBristles(Canvas& c, const Paint& paint, Color strand) {
    c.fill(bristles(), paint);
    // In C++ -3 % 2 is -1, so odd strands end at y -104 on the left and at -92 on the right; even
    // ones end at -98.
    for (int i = -3; i <= 3; ++i)
        c.fill(taper(line({i * 5, -54}, {i * 7.5, -98 + (i % 2) * 6}), 1.8, 1.5, 0), strand);
}

Path combTeeth() {
    Path teeth;
    for (int i = 0; i < 7; ++i)
        teeth += capsule({-40, -96 + i * 11.5, 38, 7});
    return teeth;
}

} // namespace

void hairLock(Canvas& c, const Path& spine, double width, Color color) {
    // Gives the width along the lock for t from 0 to 1: three quarters at the root, full from 0.3
    // to 0.7, about a tenth at the tip. The inner lambda copies `widest` because it outlives the
    // call that made it.
    const auto swell = [](double widest) {
        return [=](double t) {
            return widest * (0.75 + 0.25 * smoothstep(0, 0.3, t)) * (1 - 0.92 * smoothstep(0.7, 1.03, t));
        };
    };
    const Path lock = brushStroke(spine, swell(width));
    c.outlined(lock, vertical({color, color.lighter(0.4), color, color.darker(0.1)}), color.darker(0.42), 1.8);
    // The stripes follow the spine moved sideways, which near the thin tip falls outside the lock,
    // hence the clip.
    c.clip(lock, [&] {
        c.fill(brushStroke(spine.moved(width * 0.26, 0), swell(width * 0.12)), color.darker(0.25));
        c.fill(brushStroke(spine.moved(-width * 0.2, 0), swell(width * 0.14)), color.lighter(0.65));
    });
}

void scissors(Canvas& c, double opening) {
    drawShears(c, opening, kRose, 112, false);
}

void thinningShears(Canvas& c, double opening) {
    drawShears(c, opening, kTeal.lighter(0.15), 88, true);
}

void straightener(Canvas& c) {
    c.rod("M0 92 C0 108 -16 110 -24 102", kBlue, 4, 1.5);
    c.bothSides(0, [&] {
        c.at({0, 82}, 1, 4.5, [&] {
            c.glossy(rect({-5, -180, 12, 78}, 3), kGold, {.outline = 1.5});
            c.glossy("M2 -180 Q2 -190 12 -188 C24 -184 22 -120 18 -60 L14 0 Q12 12 0 12 V-90 z", kSky, {.depth = 4});
        });
    });
    pearl(c, {0, 78}, 8, kGold);
    c.fill(circle({13, 30}, 2.5) + circle({14, 20}, 2.5), kWhite);
}

void waver(Canvas& c) {
    // The middle barrel comes last: barrels are 19 wide but 17 apart, so it overlaps both
    // neighbours alike.
    for (const int x : {-17, 17, 0})
        c.glossy(capsule({x - 9.5, x == 0 ? -104 : -96, 19, 100}), kSteel, {.outline = 2, .body = cylinder(kSteel)});
    c.glossy(rect({-29, -22, 58, 18}, 8), kMint, {.outline = 2});
    drawIronHandle(c, kMint);
}

void curler(Canvas& c) {
    const Path barrel = rect({-12, -92, 24, 90}, 4);
    c.glossy(barrel, kSteel, {.outline = 2, .body = cylinder(kSteel)});
    for (int turn = 0; turn < 3; ++turn)
        c.glossy(taper("M-13 -2 Q0 -2 13 -12", 11, 15, 11).moved(0, -24 - turn * 22), kHoney, {.outline = 1.6});
    pearl(c, {0, -96}, 13, kCoral);
    drawIronHandle(c, kCoral);
}

void dyeBrush(Canvas& c) {
    c.stroke(bristles(), kWood.darker(0.25), 4);
    drawBristles(c, vertical({kWhite, kCream, kPeach}), kWood.alpha(0.7));
    c.glossy(Path("M0 -40 H21 C21 -20 8 -18 8 0 C8 30 13 50 11 76 Q10 90 0 90").symmetric(), kRose, {.depth = 4});
    // Covers the gap between the bristles, which end at y -52, and the handle, which starts at
    // -40.
    c.glossy(rect({-24, -56, 48, 19}, 5), kGold, {.outline = 2, .body = cylinder(kGold)});
    c.fill(heartShape({0, 70}, 5.5), kWhite);
}

void dyeOnBrush(Canvas& c) {
    c.clip("M-40 -120 H40 V-68 Q28 -58 18 -66 T0 -64 T-18 -66 T-40 -68 z", [&] {
        c.stroke(bristles(), grey(85), 4.5);
        drawBristles(c, horizontal({grey(135), grey(175), grey(128), grey(110)}), grey(95));
    });
}

void gradientComb(Canvas& c) {
    c.outlined(combTeeth(), horizontal({kWhite, kLavender}), kViolet, 1.6);
    c.glossy("M-10 -100 C8 -106 16 -96 16 -80 V-24 C16 -8 10 0 11 20 C16 60 14 84 2 84 C-10 84 -11 60 -6 20 "
             "C-4 0 -10 -8 -10 -20 z",
             kLilac, {.depth = 4, .body = vertical({kSky, kLilac, kRose})});
    for (const int y : {-80, -60, -40})
        pearl(c, {3, y}, 4.5);
}

void dyeOnComb(Canvas& c) {
    // The clip ends at x -13, short of the comb's back at -10, so the dye stays on the free part
    // of the teeth.
    c.clip(rect({-50, -110, 37, 100}), [&] {
        c.outlined(combTeeth(), horizontal({grey(160), grey(122)}), grey(95), 1.8);
    });
}

} // namespace art::tools
