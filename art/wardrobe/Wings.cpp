// Each design is the left wing. It grows from the origin, between the shoulder blades.
#include "art/wardrobe/Cloth.h"
#include "art/wardrobe/Wardrobe.h"

namespace art {
namespace {

// pairOf() moves the origin here, so the designs can treat the root as 0, 0.
constexpr Vec kRoot{0, -120};

/// Veins that fan out from the root to the wing's edge.
void veins(Canvas& c, const Path& wing, int count, Color color, double width) {
    // Keeps the ends of the veins from sticking out over the edge.
    c.clip(wing, [&] {
        const std::vector<Vec> edge = wing.points(count + 5);
        // Skips two points at either end, because the outline starts and closes at the root and
        // veins there would be mere stubs. Writing i + 2 on the left avoids subtracting from an
        // unsigned size.
        for (size_t i = 2; i + 2 < edge.size(); ++i)
            c.fill(taper(Path().moveTo({}).quadTo(edge[i] * 0.55 + edge[i].normal() * 0.06, edge[i]), width, width,
                         width * 0.4),
                   color);
    });
}

/// A wing that light passes through.
void gauze(Canvas& c, const Path& wing, Color root, Color tip) {
    // Centred on the root, so the colour changes along the wing. All the stops are partly
    // transparent, which lets the wings behind show through.
    c.fill(wing, radial({}, 250, {kWhite.alpha(0.9), root.lighter(0.3).alpha(0.78), tip.alpha(0.85)}));
    c.innerShade(wing, tip.darker(0.08), 6);
    // The white line covers the middle of the darker one and leaves a rim of 1 on both sides.
    c.stroke(wing, seamOf(tip), 3.6);
    c.stroke(wing, kWhite, 1.6);
}

void butterflyWing(Canvas& c, const Colorway& colors) {
    const Path lower = "M0 0 C-70 -14 -176 6 -180 76 C-182 112 -160 128 -150 142 C-146 160 -166 186 -150 192 "
                       "C-132 194 -132 160 -118 154 C-60 156 -20 80 0 0 z";
    const Path upper = "M0 0 C-30 -100 -120 -206 -196 -202 C-226 -196 -212 -150 -204 -122 C-198 -96 -206 -78 -192 -56 "
                       "C-186 -10 -110 14 0 0 z";
    const Color rim = colors.main.darker(0.3);
    // The lower wing comes first, so that the upper one overlaps it.
    for (const Path& wing : {lower, upper}) {
        const Vec middle = wing.bounds().center();
        c.shadow(wing, 3);
        c.outlined(wing, radial({}, 240, {kWhite, colors.trim, colors.accent, colors.main}), rim.darker(0.2), 1.4);
        veins(c, wing, 8, rim.alpha(0.75), 2.6);
        c.clip(wing, [&] {
            // The stroke is centred on the outline, so the clip leaves only its inner 15 visible.
            // The dashes follow a copy shrunk about the middle: an edge 100 away moves in by 8.5,
            // which keeps them on the rim.
            c.stroke(wing, rim, 30);
            c.dashed(wing.scaled(0.915, middle), kWhite, 6, 0, 15);
        });
        // Lies a little beyond the middle on the line from the root, and turns to follow that
        // line.
        gem(c, dropShape({}, 10).rotated(middle.angle() - 90).moved(middle * 1.3), colors.trim);
    }
}

void batWing(Canvas& c, const Colorway& colors) {
    // The point where the arm and the fingers meet. The paths repeat it as -136 -150, so change
    // them together.
    const Vec claw{-136, -150};
    const Path wing = "M0 -10 C-50 -30 -104 -76 -136 -150 C-184 -124 -212 -70 -214 -10 Q-176 -40 -160 36 "
                      "Q-122 0 -98 66 Q-58 20 0 50 z";
    cloth(c, wing, {colors.main, Print::Stars, colors.trim, 34, colors.main.hueShifted(40).lighter(0.3)});
    const Color bone = colors.main.darker(0.2);
    // Each finger ends on a point of the outline, so the two must move together as well. The stars
    // hang 6 below those points.
    for (const char* finger :
         {"M-136 -150 Q-166 -60 -160 36", "M-136 -150 Q-122 -40 -98 66", "M-136 -150 C-184 -124 -212 -70 -214 -10"})
        c.glossy(taper(finger, 9, 6, 2), bone, {.outline = 1, .shine = 0, .depth = 2});
    // The arm covers the starts of the fingers, and the bow then hides the joint.
    c.rod("M0 -10 C-50 -30 -104 -76 -136 -150", bone, 10, 1);
    satinBow(c, claw, 22, colors.accent, -20);
    for (const Vec tip : {Vec{-212, -4}, {-160, 42}, {-98, 72}})
        star(c, tip, 9, colors.trim);
}

void dragonflyWing(Canvas& c, const Colorway& colors) {
    const Path blade = "M0 0 C-60 -22 -190 -40 -214 -12 C-226 20 -150 40 0 0 z";
    // Each pair is an angle and a scale for the same blade. The last and largest lies on top: its
    // tip at 214 comes out about 270 from the root. Veins, gem and sparkle turn and grow with it.
    for (const Vec fan : {Vec{-42, 1.0}, {-8, 0.98}, {22, 1.04}, {46, 1.26}}) {
        c.at({}, fan.y, fan.x, [&] {
            gauze(c, blade, colors.trim, colors.main);
            c.pattern(blade, {20, 15}, [&] { c.stroke("M-10 -5 L0 -10 L10 -5 V5", kWhite.alpha(0.7), 1); });
            c.fill(taper("M0 0 Q-110 -4 -212 -6", 4, 2.4, 0.6) + taper("M0 0 Q-100 14 -180 18", 2, 1.6, 0.4),
                   colors.accent.alpha(0.8));
            gem(c, ellipse({-184, -14}, 9, 4.5), colors.accent);
            sparkle(c, {-140, 8}, 11);
        });
    }
}

void feather(Canvas& c, Vec base, Vec tip, double width, Color color) {
    // The control point sits slightly to one side, which gives the feather its curve.
    const Path spine = Path().moveTo(base).quadTo(lerp(base, tip, 0.55) - (tip - base).normal() * 0.1, tip);
    // A width of 36 starts at 16, swells to 36 and ends at 15.
    const Path vane = taper(spine, width * 0.45, width, width * 0.42);
    c.shadow(vane, 2, 0.2);
    c.outlined(vane, linear(base, tip, {foldOf(color).mix(color, 0.4), color, color.lighter(0.45)}), seamOf(color), 1);
    c.fill(taper(spine, 1.6, 1.2, 0), foldOf(color).alpha(0.6));
}

/// Three rows of feathers, the longest reaching `tips`, that grow from `arm`. Both run from the root outwards.
void plumage(Canvas& c, const Path& arm, const Path& tips, const std::function<Color(int, double)>& tint) {
    // The longest row goes first and the shorter ones cover its upper part. Their lengths are 1,
    // 0.69 and 0.38 of the full reach, and their widths 36, 31 and 26. Each row has one feather
    // fewer, so the feathers do not line up with those beneath.
    for (int row = 0; row < 3; ++row) {
        const int count = 12 - row;
        const std::vector<Vec> bases = arm.points(count);
        const std::vector<Vec> ends = tips.points(count);
        // Bases and ends are paired by index, so both paths need the same count and direction, or
        // the feathers would cross.
        for (size_t i = 0; i < bases.size(); ++i)
            feather(c, bases[i], lerp(bases[i], ends[i], 1 - 0.31 * row), 36 - 5 * row,
                    tint(row, static_cast<double>(i) / (count - 1)));
    }
}

void angelWing(Canvas& c, const Colorway& colors) {
    const Path arm = "M-20 0 C-70 -20 -80 -130 -126 -166 C-150 -182 -176 -166 -180 -136";
    plumage(c, arm, "M-40 110 C-90 150 -130 200 -176 226 C-200 160 -214 90 -212 10", [&](int row, double) {
        // Row 1 gets the plain main colour, since its lightening is 0, and row 2 is lighter by
        // 0.25.
        return row == 0 ? colors.main.mix(colors.trim, 0.6) : colors.main.lighter(0.25 * (row - 1));
    });
    const std::vector<Vec> down = arm.points(16);
    // Short down hides the bases of the long feathers. It is drawn after them and before the rod
    // along the arm.
    for (const Vec base : down)
        feather(c, base, base + Vec{-6, 30}, 21, colors.main.lighter(0.5));
    c.rod(arm, colors.accent, 5, 1);
    star(c, {-146, -174}, 14, colors.accent);
}

void pegasusWing(Canvas& c, const Colorway& colors) {
    const Path arm = "M-20 20 C-70 10 -104 -30 -104 -110";
    plumage(c, arm, "M-50 110 C-170 120 -236 -40 -198 -228", [&](int row, double out) {
        // The hue turns by 290 at the root and by 0 at the outer end, where the main colour itself
        // appears. Stopping short of 360 keeps the two ends different. `out` runs from 0 to 1 in
        // each row, so the rows change hue together despite their different counts.
        const Color rainbow = colors.main.hueShifted(290 * (1 - out));
        return row == 2 ? kLinen : rainbow.lighter(0.45 * row);
    });
    // The curl begins at the last point of the arm, so the rod runs on into it without a gap.
    c.rod(Path(arm).join("M-104 -110 C-104 -136 -76 -136 -78 -118 Q-80 -108 -89 -113"), colors.trim, 9, 1);
    glitter(c, {-215, -190, 110, 240}, 7, 11, 6);
}

void fairyWing(Canvas& c, const Colorway& colors) {
    const Path lower = "M0 0 C-80 0 -166 50 -162 120 C-160 150 -170 176 -190 190 C-100 196 -24 110 0 0 z";
    const Path middle = "M0 0 C-70 -50 -160 -66 -214 -30 C-180 30 -80 30 0 0 z";
    const Path upper = "M0 0 C-24 -110 -100 -190 -170 -214 Q-196 -224 -208 -244 C-220 -130 -170 -30 0 0 z";
    // Painted from the lowest to the uppermost. As gauze is translucent, the overlaps stay
    // visible.
    for (const Path& wing : {lower, middle, upper}) {
        gauze(c, wing, colors.accent, colors.main.mix(colors.trim, 0.35));
        veins(c, wing, 5, kWhite.alpha(0.6), 1.6);
    }
    // One curl for each wing, painted after all three so that none is covered.
    for (const char* curl : {"M0 0 C-70 -60 -170 -100 -168 -160 C-166 -186 -132 -178 -138 -156 Q-144 -146 -152 -156",
                             "M0 0 C-50 40 -128 80 -124 130 C-120 152 -94 144 -100 126 Q-106 118 -112 126",
                             "M0 0 C-80 -6 -160 6 -170 -22 C-172 -40 -148 -40 -150 -26"})
        c.fill(taper(curl, 3, 4, 1.6), kWhite);
    // These sit at the outer points of the three outlines, within about 2 units, and have to move
    // with them.
    for (const Vec tip : {Vec{-207, -242}, {-212, -30}, {-189, 190}})
        pearl(c, tip, 5.5, kGold);
    glitter(c, {-200, -200, 110, 370}, 14, 11, 9);
}

// `shown` is left to its default, the same drawing as `worn`. That works for the icon because
// drawIcon() fits the piece into its box wherever it lies.
WardrobePiece pairOf(Theme theme, void (*wing)(Canvas&, const Colorway&)) {
    return {theme,
            [=](Canvas& c, const Colorway& colors) { c.at(kRoot, [&] { c.bothSides(0, [&] { wing(c, colors); }); }); }};
}

} // namespace

// Themes that are not listed here have no wings, and wear() then paints none.
Rail wings() {
    return {pairOf(Theme::Butterfly, butterflyWing), pairOf(Theme::Witch, batWing),
            pairOf(Theme::Dragonfly, dragonflyWing), pairOf(Theme::Angel, angelWing),
            pairOf(Theme::Unicorn, pegasusWing),     pairOf(Theme::Fairy, fairyWing)};
}

} // namespace art
