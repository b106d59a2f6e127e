/*
 * Shapes and draws the parts of garments at fixed places on the model. Skirts rest on Skirt::at(),
 * which turns a position round and down the cloth into a point of the picture; outlines, folds,
 * petals and the drape of the pattern go through it, so they stay aligned when a cut changes.
 * Bodices, collars and most sleeves are drawn from fixed paths instead, while long sleeves and
 * mitts follow the arms of the figure.
 */
#include "art/wardrobe/Tailoring.h"

#include <algorithm>

namespace art {
namespace {

/// How far round the body, in radians, the visible half of a skirt reaches.
constexpr double kWrap = 1.15;
/// Folds are not quite evenly spaced.
constexpr double kUnevenness = 0.035;

// Runs from `waist` at 0 to `width` at 1, whatever the bell. Halfway down the default cut, the
// dome curve gives 0.835, the bell of 0.5 blends that with 0.5 to 0.668, and the half width is
// 86.4 instead of a straight 74.5.
double halfWidthOf(const Skirt& cut, double down) {
    // abs() keeps the base from going negative when `down` passes 1, as a fractional power of it
    // would be NaN.
    const double curve = cut.bell >= 0 ? 1 - std::pow(std::abs(1 - down), 2.6) : std::pow(down, 3);
    return std::lerp(cut.waist, cut.width, std::lerp(down, curve, std::abs(cut.bell)));
}

Drape drapeOf(const Skirt& cut) {
    // Captures the cut by value, so the drape does not depend on the caller's skirt. It moves the
    // pattern only up or down, by as much as at() departs from a level line. The clamps give
    // points beyond the cloth the shift of its nearest edge. `hem` and `top` must differ.
    return [cut](Vec flat) {
        const double down = std::clamp((flat.y - cut.top) / (cut.hem - cut.top), 0.0, 1.0);
        const double across = std::clamp(flat.x / halfWidthOf(cut, down), -1.0, 1.0);
        return flat + Vec{0, cut.at(across, down).y - std::lerp(cut.top, cut.hem, down)};
    };
}

// The blurred strokes spill over the edge, so the caller has to clip to the outline.
void shadeFolds(Canvas& c, const Skirt& cut, const Fabric& fabric) {
    // The average width of a fold at the hem: 220 / 7, or about 31, for the default cut. Blurs and
    // strokes scale with it.
    const double breadth = 2 * cut.width / cut.folds;
    const Color shade = foldOf(fabric.color.mix(fabric.lower, 0.6));
    Path hollows;
    Path ridges;
    for (int i = 0; i < cut.folds; ++i) {
        ridges += taper(cut.along(cut.valley(i + 0.42), 0.1, 0.96), 1, breadth * 0.24, breadth * 0.22);
        // The first valley is the left edge itself, so it gets no hollow.
        if (i > 0)
            hollows += taper(cut.along(cut.valley(i - 0.06), 0.04), 1, breadth * 0.2, breadth * 0.36);
    }
    c.soft(hollows, shade.alpha(0.62), breadth * 0.085);
    c.soft(ridges, kWhite.alpha(0.3), breadth * 0.08);
    for (int i = 1; i < cut.folds; ++i) {
        // Alternate creases start at 0.3 and 0.5 of the way down, which keeps them from lining up.
        // The short ones below fade out from the waist like gathers.
        c.fill(taper(cut.along(cut.valley(i), i % 2 == 0 ? 0.3 : 0.5), 0, 1.1, 1.6), shade.darker(0.15).alpha(0.75));
        c.fill(taper(cut.along(cut.valley(i + 0.3), 0, 0.2), 1.6, 1.2, 0), shade.alpha(0.7));
    }
}

/// From the middle of the neckline to the right shoulder.
Path halfNeckline(Neck neck) {
    // Listed in the order of Neck, whose value is the index. Each half starts at x = 0, where its
    // mirror image meets it.
    constexpr std::array kHalves{"M0 -182 Q12 -182 18 -187 Q19 -178 24 -175", "M0 -163 C12 -163 21 -168 23 -177",
                                 "M0 -145 C18 -145 30 -154 31 -173", "M0 -141 Q18 -141 28 -144 L31 -173",
                                 "M0 -136 C8 -148 20 -150 29 -146 L32 -173"};
    return kHalves.at(static_cast<size_t>(neck));
}

} // namespace

Vec Skirt::at(double across, double down) const {
    // The sine crowds the folds towards the sides, as on a round body: 0.5 of the way across lands
    // at 0.6 of the half width.
    const double side = std::sin(across * kWrap) / std::sin(kWrap);
    // Whole numbers of `phase` are valleys, where the swell is 0; it peaks at 1 between them.
    const double phase = (across + kUnevenness * std::sin(2 * kPi * across) + 1) / 2 * folds;
    const double swell = std::pow(std::abs(std::sin(phase * kPi)), 0.75);
    // Ripple grows with the square of `down`, so the waist stays smooth. In the middle of the
    // default hem the height is 150 + 18 for the dip + 9 for the ripple = 177, while the sides
    // stay at 150.
    return {side * halfWidthOf(*this, down), std::lerp(top, hem, down) + (1 - side * side) * std::lerp(3, dip, down) +
                                                 (ripple * swell * down + slant * side) * down};
}

// Undoes the unevenness that at() adds, so that creases fall exactly where its swell is 0.
// Fractions give places between valleys.
double Skirt::valley(double number) const {
    const double even = 2 * number / folds - 1;
    double across = even;
    // There is no direct formula, so the equation is solved by repetition. Each round cuts the
    // error to 0.22 of itself or less, from at most 0.035 to below 0.0001 after four.
    for (int i = 0; i < 4; ++i)
        across = even - kUnevenness * std::sin(2 * kPi * across);
    return across;
}

Path Skirt::round(double down, double from, double to) const {
    constexpr int kSteps = 160;
    Path path;
    for (int i = 0; i <= kSteps; ++i)
        path.lineTo(at(std::lerp(from, to, 1.0 * i / kSteps), down));
    return path;
}

Path Skirt::along(double across, double from, double to) const {
    constexpr int kSteps = 32;
    Path path;
    for (int i = 0; i <= kSteps; ++i)
        path.lineTo(at(across, std::lerp(from, to, 1.0 * i / kSteps)));
    return path;
}

Path Skirt::outline() const {
    // Waist to the right, right side down, hem back to the left, left side up: every piece starts
    // where the last one ended.
    return round(0).join(along(1)).join(round(1).reversed()).join(along(-1).reversed()).close();
}

void skirt(Canvas& c, const Skirt& cut, const Fabric& fabric) {
    const Path shape = cut.outline();
    cloth(c, shape, fabric, drapeOf(cut));
    c.clip(shape, [&] { shadeFolds(c, cut, fabric); });
}

void pleatedSkirt(Canvas& c, const Skirt& cut, const Fabric& fabric) {
    cloth(c, cut.outline(), fabric, drapeOf(cut));
    for (int i = 1; i < cut.folds; ++i) {
        const double fold = cut.valley(i);
        // Mirrors the pleats about the middle. The shaded wedge spreads from the fold away from
        // the middle, and the pale line lies on the other side of the fold.
        const double inwards = fold < 0 ? -0.3 : 0.3;
        c.fill(cut.along(fold, 0.1).join(cut.along(cut.valley(i + inwards), 0.9).reversed()).close(),
               seamOf(fabric.color).alpha(0.45));
        c.stroke(cut.along(fold), seamOf(fabric.color).alpha(0.8), 1);
        c.stroke(cut.along(cut.valley(i - inwards / 3)), kWhite.alpha(0.2), 1.6);
    }
}

void petalSkirt(Canvas& c, const Skirt& cut, const Fabric& fabric) {
    for (int order = 0; order < cut.folds; ++order) {
        // The outermost first, so that the middle one lies on top.
        const int petal = order % 2 == 0 ? order / 2 : cut.folds - 1 - order / 2;
        const double middle = 2.0 * petal / (cut.folds - 1) - 1;
        // With seven petals the middles are 0.33 apart and each reaches 0.25 to either side, so
        // neighbours overlap. Both divisions need at least two folds.
        const double reach = 1.5 / (cut.folds - 1);
        const Path shape = Path("M0 0 H1 C1.1 .5 1.1 .78 0 1").symmetric().flattened(0.04).mapped([&](Vec p) {
            // At 1.25 the angle in at() is 1.44, still short of a quarter turn, after which the
            // sine would fold the petal back.
            return cut.at(std::clamp(middle + p.x * reach, -1.25, 1.25), p.y);
        });
        cloth(c, shape, fabric);
        c.soft(taper(cut.along(middle - reach * 0.3, 0.15, 0.8), 1, cut.width * 0.09, 1), kWhite.alpha(0.35), 3);
        creases(c, {cut.along(middle, 0, 0.75)}, fabric.color, 1.6);
    }
}

void train(Canvas& c, const Skirt& cut, const Fabric& fabric) {
    // Without this layer the erasing below would also cut into what is already on the canvas.
    c.layer({}, [&] {
        skirt(c, cut, fabric);
        c.clip(cut.outline(), [&] {
            c.paint(linear({0, cut.top}, {0, cut.hem}, {seamOf(fabric.color), seamOf(fabric.color).alpha(0)}));
        });
        c.layer({.blend = Blend::Erase}, [&] { c.outlined(legShape().paired(), kWhite, kWhite, 1.2); });
    });
}

Path neckline(Neck neck) {
    // The mirrored half runs from the middle to the left, so it is reversed to end where the other
    // half begins.
    return halfNeckline(neck).mirrored().reversed().join(halfNeckline(neck));
}

void bodice(Canvas& c, Neck neck, const Fabric& fabric) {
    const Path shape =
        halfNeckline(neck).join("M48 -168 C49 -150 52 -134 51 -116 C50 -94 40 -72 39.5 -46 Q20 -41 0 -41").symmetric();
    cloth(c, shape, fabric);
    c.clip(shape, [&] { c.soft(ellipse({-16, -116}, 13, 24), kWhite.alpha(0.26), 7); });
    c.bothSides(0, [&] { creases(c, {"M-20 -48 Q-21 -74 -29 -100", "M-31 -50 Q-32 -62 -37 -74"}, fabric.color, 1.6); });
}

void sash(Canvas& c, Color color, double width, double y) {
    // Narrowest at the waist, y = -50, and wider both above and below: 40.7 at the default height,
    // 47.7 at -80. It is never under 40.5, so the creases, which reach 38, fit.
    const double half = 40.5 + std::abs(y + 50) * 0.24;
    c.at({0, y}, [&] {
        cloth(c,
              Path()
                  .moveTo({0, 3 - width / 2})
                  .quadTo({half / 2, 3 - width / 2}, {half, -width / 2})
                  .lineTo({half, width / 2})
                  .quadTo({half / 2, 4 + width / 2}, {0, 4 + width / 2})
                  .symmetric(),
              {color});
        creases(c, {"M-38 -1 Q-24 3 -8 3", "M38 -1 Q24 3 8 3"}, color, 1.6);
    });
}

void roundCollar(Canvas& c, Color color) {
    c.bothSides(0, [&] {
        lace(c, "M-37 -166 C-38 -146 -12 -138 -5 -154", 3.4, color);
        cloth(c, "M0 -164 C-10 -165 -19 -170 -21 -179 L-36 -172 C-42 -148 -6 -134 0 -164 z", {color});
    });
}

void puffSleeves(Canvas& c, const Fabric& fabric, Color cuff, double size) {
    c.bothSides(0, [&] {
        frill(c, "M-80 -124 Q-68 -112 -52 -112", 10, cuff);
        // Scales the puff about the point (-56, -116) by the arm opening, then moves the origin
        // back so the paths can use model coordinates. Only the puff grows; the frill and the band
        // keep their size and still fit the arm.
        c.at({-56, -116}, size, [&] {
            c.at({56, 116}, [&] {
                cloth(c,
                      "M-43 -169 C-62 -180 -86 -162 -86 -138 Q-86 -128 -80 -123 Q-68 -112 -51 -112 C-43 "
                      "-126 -42 -150 "
                      "-43 -169 z",
                      fabric);
                creases(c,
                        {"M-75 -120 Q-80 -130 -78 -142", "M-66 -115 Q-68 -128 -65 -140", "M-57 -113 Q-55 -124 -53 -134",
                         "M-45 -166 Q-56 -166 -64 -158", "M-44 -158 Q-52 -156 -56 -150"},
                        fabric.color);
            });
        });
        band(c, "M-79 -123 Q-68 -113 -53 -112", 3.5, fabric.color);
    });
}

void shortSleeves(Canvas& c, const Fabric& fabric, Color cuff) {
    c.bothSides(0, [&] {
        cloth(c, "M-45 -169 C-62 -168 -68 -158 -72 -148 L-87 -115 Q-72 -102 -54 -101 L-48 -118 z", fabric);
        creases(c, {"M-50 -120 Q-56 -126 -58 -138"}, fabric.color);
        band(c, "M-85 -115 Q-72 -104 -56 -102", 5, cuff);
    });
}

void flutterSleeves(Canvas& c, Color upper, Color lower) {
    // The longer lower frill goes first, so the upper one lies over it.
    c.bothSides(0, [&] {
        frill(c, "M-46 -169 Q-60 -150 -46 -124", 32, lower);
        frill(c, "M-40 -171 Q-50 -156 -44 -134", 22, upper);
    });
}

void longSleeves(Canvas& c, const Fabric& fabric, double ease) {
    for (const Arm& arm : kArms) {
        Arm shortened = arm;
        shortened.wrist = lerp(arm.elbow, arm.wrist, 0.88);
        cloth(c, shortened.shape(ease), fabric);
        // Points from the elbow into the bend, so the crease starts 13 inside it and ends 5 beyond
        // the elbow.
        const Vec crook = lerp(arm.shoulder, arm.wrist, 0.5) - arm.elbow;
        creases(c, {line(arm.elbow + crook.unit() * 13, arm.elbow - crook.unit() * 5)}, fabric.color);
    }
}

// The direction of the path decides the side on which a frill hangs. The control point lies 4
// towards the hand, which makes the line bulge by 2.
Path cuffLine(const Arm& arm, double halfWidth, double along) {
    const Vec middle = lerp(arm.elbow, arm.wrist, along);
    const Vec heading = (arm.wrist - arm.elbow).unit();
    return Path()
        .moveTo(middle + heading.normal() * halfWidth)
        .quadTo(middle + heading * 4, middle - heading.normal() * halfWidth);
}

void mitts(Canvas& c, Color color) {
    for (const Arm& arm : kArms) {
        cloth(c, taper(line(lerp(arm.elbow, arm.wrist, 0.36), lerp(arm.elbow, arm.wrist, 0.96)), 23, 20, 15.5),
              {color});
        // Reversed, so that this frill stands up towards the elbow.
        frill(c, cuffLine(arm, 11, 0.3).reversed(), 9, color);
        beads(c, cuffLine(arm, 8, 1), 2.6);
    }
}

} // namespace art
