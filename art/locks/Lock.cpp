/*
 * Combines, mirrors and lightens lists of locks, and draws a list in colour. drawHair measures the
 * knots, has paintHair make a grey picture of just that area, dyes it in place and lays it on the
 * canvas. Helpers that take Hair by value change their own copy, so the caller's locks stay as
 * they were.
 */
#include "art/locks/Lock.h"

#include <algorithm>

namespace art {
namespace {

bool isWhite(Color color) {
    return color.r >= 1 && color.g >= 1 && color.b >= 1;
}

// Middle grey gives the tint itself: at level 0.5, tint 0.3 gives 0.3 and tint 0.8 gives 1 - 2 *
// 0.2 * 0.5 = 0.8.
double tinted(double level, double tint) {
    return tint <= 0.5 ? 2 * tint * level : 1 - 2 * (1 - tint) * (1 - level);
}

Box boundsOf(const Hair& hair) {
    Path corners;
    for (const Lock& lock : hair) {
        for (const Knot& knot : lock.knots) {
            const double reach = knot.width / 2 + 2;
            corners.lineTo(knot.at - Vec{reach, reach}).lineTo(knot.at + Vec{reach, reach});
        }
    }
    const Box exact = corners.bounds();
    // Rounding x down moves the right edge left by up to a pixel, which the extra 1 makes good.
    return {std::floor(exact.x), std::floor(exact.y), std::ceil(exact.w) + 1, std::ceil(exact.h) + 1};
}

} // namespace

Hair& operator+=(Hair& hair, const Hair& more) {
    hair.insert(hair.end(), more.begin(), more.end());
    return hair;
}

Hair mirrored(Hair hair) {
    for (Lock& lock : hair)
        for (Knot& knot : lock.knots)
            knot.at.x = -knot.at.x;
    return hair;
}

Hair paired(const Hair& hair) {
    // The mirror image comes first, so the given locks lie on top.
    Hair both = mirrored(hair);
    return both += hair;
}

Hair lightened(Hair hair, double levels) {
    for (Lock& lock : hair)
        for (Knot& knot : lock.knots)
            knot.light += levels;
    return hair;
}

void dye(Canvas& picture, Dye colors) {
    if (isWhite(colors.ends))
        return;
    const Box ink = picture.inkBounds();
    const Color roots = isWhite(colors.roots) ? colors.ends : colors.roots;
    picture.mapPixels([&](int, int y, Color pixel) {
        const Color tint = roots.mix(colors.ends, (y - ink.y) / std::max(1.0, ink.h - 1));
        // The game darkens the dye where the hair is see-through.
        const double strength = std::min(1.0, 0.6 + 0.42 * pixel.a);
        return Color{tinted(pixel.r, tint.r * strength), tinted(pixel.g, tint.g * strength),
                     tinted(pixel.b, tint.b * strength), pixel.a};
    });
}

void drawHair(Canvas& c, const Hair& hair, Dye colors) {
    if (hair.empty())
        return;
    const Box area = boundsOf(hair);
    Canvas picture = paintHair(hair, area);
    dye(picture, colors);
    c.draw(picture, area);
}

} // namespace art
