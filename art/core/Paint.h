/*
 * Describes colours and gradients as plain values for painting shapes. The builders come in two
 * groups: `linear` and `radial` take their measures as they stand, while the others give fractions
 * that stretch with the shape's bounds. The last three are ready-made materials, derived from one
 * colour with `lighter` and `darker`.
 */
#pragma once

#include "art/core/Color.h"
#include "art/core/Geometry.h"

#include <vector>

namespace art {

/// A gradient's colour: `{0.3, kRose}`, or a bare colour to have it spaced evenly.
struct Stop {
    constexpr Stop(Color evenlySpaced) : color(evenlySpaced) {}
    constexpr Stop(double position, Color placed) : at(position), color(placed) {}
    // Negative marks a stop without a place, to be spaced evenly.
    double at = -1;
    Color color;
};
using Stops = std::vector<Stop>;

/// A colour or a gradient.
struct Paint {
    enum class Kind { Solid, Linear, Radial };

    // Converts implicitly, so a bare colour can be passed where a paint is expected.
    Paint(Color color) : stops{color} {}
    Paint(Kind gradient, Vec start, Vec end, double reach, Stops colors, bool relative)
        : kind(gradient), from(start), to(end), radius(reach), stops(std::move(colors)), followsShape(relative) {}

    Kind kind = Kind::Solid;
    Vec from;
    Vec to;
    double radius = 0;
    Stops stops;
    bool followsShape = false; ///< The measures are fractions of the painted shape's bounds.
};

inline Paint linear(Vec from, Vec to, Stops stops) {
    return {Paint::Kind::Linear, from, to, 0, std::move(stops), false};
}
inline Paint radial(Vec center, double radius, Stops stops) {
    return {Paint::Kind::Radial, center, center, radius, std::move(stops), false};
}

// These stretch over whatever shape they paint.
inline Paint vertical(Stops stops) {
    return {Paint::Kind::Linear, {0, 0}, {0, 1}, 0, std::move(stops), true};
}
inline Paint horizontal(Stops stops) {
    return {Paint::Kind::Linear, {0, 0}, {1, 0}, 0, std::move(stops), true};
}
inline Paint diagonal(Stops stops) {
    return {Paint::Kind::Linear, {0, 0}, {1, 1}, 0, std::move(stops), true};
}
inline Paint outward(Stops stops) {
    return {Paint::Kind::Radial, {0.5, 0.5}, {0.5, 0.5}, 0.5, std::move(stops), true};
}
inline Paint sphere(Color color) {
    // The two centres differ, unlike in `outward`, so the bright spot sits up and left of the
    // middle.
    return {Paint::Kind::Radial,
            {0.33, 0.28},
            {0.45, 0.42},
            0.65,
            {{0, color.lighter(0.75)}, {0.45, color}, {1, color.darker(0.25)}},
            true};
}
/// An upright cylinder: bottles, handles, legs.
inline Paint cylinder(Color color) {
    // Lightest at 0.22 and darkest at 0.88, then a little lighter again at the far edge, which
    // makes the side look round.
    return horizontal(
        {{0, color}, {0.22, color.lighter(0.55)}, {0.5, color}, {0.88, color.darker(0.24)}, {1, color.darker(0.12)}});
}
inline Paint metal(Color color) {
    return diagonal({{0, color.lighter(0.8)},
                     {0.3, color.lighter(0.15)},
                     {0.45, color.lighter(0.75)},
                     {0.6, color.darker(0.08)},
                     {0.85, color.darker(0.22)},
                     {1, color.lighter(0.2)}});
}

} // namespace art
