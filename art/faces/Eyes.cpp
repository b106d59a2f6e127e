// Shapes are those of the left eye, about its centre, with the outer corner towards -x.
#include "art/core/Shapes.h"
#include "art/faces/Face.h"

namespace art {
namespace {

constexpr Vec kEyeCenter{-66, 298};
constexpr Vec kInnerCorner{35, 13};
constexpr Vec kOuterCorner{-38, 5};
constexpr Color kLashes = rgb(0x3A1C2A);

// Stretch and tilt work about the origin, the eye's own centre, so they have to come before the
// move; after it they would shift the whole eye.
Path placed(const Path& shape, const Features& face) {
    return shape.stretched(1, face.eyeHeight).rotated(face.eyeTilt).moved(kEyeCenter);
}

// Both lids bend from the same closed control points, {18, 26} and {-22, 28}. At openness 0 the
// two curves therefore coincide and the opening has no area.
Path upperLid(double openness, bool worried) {
    const Vec inner = worried ? Vec{27, -38} : Vec{33, -38};
    const Vec outer = worried ? Vec{-16, -26} : Vec{-27, -45};
    return Path()
        .moveTo(kInnerCorner)
        .curveTo(lerp({18, 26}, inner, openness), lerp({-22, 28}, outer, openness), kOuterCorner);
}

Path lowerLid(double openness) {
    // The lower lid is fully down from 0.6 on, and after that only the upper lid moves. At 0.3 the
    // drop is 0.5, which puts the first control point at y = 32.5.
    const double drop = smoothstep(0, 0.6, openness);
    return Path()
        .moveTo(kOuterCorner)
        .curveTo(lerp({-22, 28}, {-33, 37}, drop), lerp({18, 26}, {24, 38}, drop), kInnerCorner);
}

Path opening(double openness, bool worried) {
    return upperLid(openness, worried).join(lowerLid(openness)).close();
}

/// The line of the upper lid, with three lashes that swing down as it closes.
Path lashes(double openness, bool worried) {
    const Path lid = upperLid(openness, worried);
    Path shape = taper(lid.moved(0, -1.5 * openness), 1.2, 5 + 3.5 * openness, 4.5);
    const std::vector<Vec> roots = lid.points(13);
    for (size_t i = 0; i < 3; ++i) {
        // Integer division picks points 12, 11 and 8 of the 13, so the lashes start at the outer
        // corner and spread inwards unevenly.
        const Vec root = roots[12 - i * 3 / 2 - i / 2] + Vec{1.5, -1};
        const auto order = static_cast<double>(i);
        // The first lash turns from 165 degrees to 202 and the third from 121 to 226. With y
        // pointing down, angles under 180 hang and those over 180 rise.
        const double angle = std::lerp(165 - order * 22, 202 + order * 12, smoothstep(0.1, 0.8, openness));
        const double length = 17 - order * 1.5;
        const double curl = openness > 0.3 ? -22 : 18;
        shape +=
            taper(Path().moveTo(root).quadTo(root + polar(length * 0.6, angle + curl), root + polar(length, angle)),
                  6.5, 3.8, 0.3);
    }
    return shape;
}

void drawIris(Canvas& c, const Features& face) {
    const Path iris = ellipse({}, 25, 28);
    const Color deep = face.iris.darker(0.72);
    c.outlined(iris, vertical({deep, face.iris.darker(0.25), face.iris.lighter(0.25)}), deep, 1.6);
    c.clip(iris, [&] {
        c.soft(ellipse({1, 19}, 15, 8), face.iris.lighter(0.65).alpha(0.85), 3);
        for (int angle = -10; angle <= 190; angle += 20)
            c.fill(taper(line(polar(13, angle), polar(25, angle)), 1.6, 1, 0), deep.alpha(0.3));
    });
    c.soft(ellipse({0, -2}, 12.5, 14.5), deep.mix(rgb(0x180A1E), 0.7), 0.7);
    c.fill(ellipse({-9, -11}, 8, 8.5), kWhite);
    c.fill(circle({11, 9}, 3.8), kWhite.alpha(0.92));
    c.fill(sparkleShape({-11, 12}, 4), kWhite.alpha(0.75));
}

void drawLid(Canvas& c, const Features& face, double openness, bool worried) {
    const Path eye = placed(opening(openness, worried), face);
    const Path lid = placed(upperLid(openness, worried), face);
    const Path socket = placed(upperLid(1, worried), face);
    const Path tint = taper(socket.moved(-2, -7), 2, 17, 9);
    c.clip(rect({-140, 230, 140, 130}) + eye, [&] {
        c.soft(tint, face.eyeShadow.alpha(0.08 + 0.22 * openness), 4);
        // Shades the lid between the fully open line and the present one. The lid is reversed so
        // that both curves make one outline, which has no area at openness 1.
        c.soft(Path(socket).join(lid.reversed()).close(),
               vertical({face.eyeShadow.alpha(0.05), face.eyeShadow.alpha(0.34)}), 4);
    });
    c.clip(eye, [&] { c.soft(taper(lid.moved(0, 5), 6, 14, 8), kPlum.alpha(0.3), 2.5); });
    const Color crease = lineOf(face);
    if (openness > 0.5)
        c.fill(placed(taper("M27 -24 C14 -42 -14 -44 -29 -27", 0.3, 2, 0.3).moved(0, worried ? 6 : 0), face),
               crease.alpha(0.55));
    if (openness > 0)
        c.fill(placed(taper(lowerLid(openness), 3.2, 1.6, 0.6), face),
               horizontal({kLashes, crease, crease.alpha(0.6)}));
    c.fill(placed(lashes(openness, worried), face), kLashes);
}

} // namespace

// Painted fully open whatever the eyes are doing, because drawEyelids covers the shut part later.
void drawEyeWhites(Canvas& c, const Features& face) {
    c.fill(placed(opening(1, false), face).paired(), vertical({kPearl, kWhite}));
}

// A third of the change in the eye's height reaches the iris: an eyeHeight of 0.87 scales it to
// about 0.96.
void drawPupils(Canvas& c, const Features& face) {
    // Not mirrored: one light shines in both eyes.
    for (const int side : {-1, 1})
        c.at({side * (kEyeCenter.x + 2.5), kEyeCenter.y + 1}, (2 + face.eyeHeight) / 3, [&] { drawIris(c, face); });
}

void drawEyelids(Canvas& c, const Features& face, double openness, bool worried) {
    // The opening is a hole in the ellipse, so the skin covers what the pupils overhang and leaves
    // the eye itself showing.
    const Path cover = ellipse(kEyeCenter + Vec{0, 1}, 46, 44) + placed(opening(openness, worried), face);
    c.clip(cover + cover.mirrored(), [&] { paintSkin(c, face); });
    c.bothSides(0, [&] { drawLid(c, face, openness, worried); });
}

void drawBrows(Canvas& c, const Features& face, bool worried) {
    // Worry lifts the inner end of the brow from y = 236 to 228 and lowers the outer end from 243
    // to 248.
    const Path spine = worried ? "M-32 228 C-50 242 -78 238 -104 248" : "M-36 236 C-54 226 -84 225 -104 243";
    const Path brow = taper(spine, 3.5 * face.browWeight, 6.2 * face.browWeight, 0.6);
    c.bothSides(0, [&] { c.fill(brow, horizontal({face.brows, face.brows, face.brows.alpha(0.6)})); });
}

} // namespace art
