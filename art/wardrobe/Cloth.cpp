/*
 * Paints fabrics and the trimmings sewn onto them. A piece of cloth is built up in layers: shadow,
 * graded fill, clipped print, then shading along the edge. Most trimmings turn a path into evenly
 * spaced points or a tapered outline and colour it with the same two helpers, one for folds and
 * one for seams, so that a trim shades like the cloth it sits on. The last few functions scale
 * ready-made ornaments to a given radius.
 */
#include "art/wardrobe/Cloth.h"

#include "art/adornments/Trinkets.h"

#include <algorithm>

namespace art {
namespace {

constexpr double kSeamWidth = 1.1;

// Rounds to the nearest whole count but gives at least 2, so that even a tiny path has both its
// ends: a length of 100 at a spacing of 7 gives 14.
int countAlong(const Path& path, double spacing) {
    return std::max(2, static_cast<int>(std::lround(path.length() / spacing)));
}

/// The motif, repeated in staggered rows. Odd rows may have a motif of their own.
Path repeated(Box area, Vec spacing, const Path& even, const Path& odd, const Drape& drape) {
    Path all;
    // Rounding down, not towards zero, matters because shapes often lie about the origin: -5 / 24
    // must give cell -1, not 0.
    const auto cell = [](double position, double size) { return static_cast<int>(std::floor(position / size)); };
    // The spare rows and columns let motifs centred outside the area reach into it.
    for (int row = cell(area.y, spacing.y) - 2; row <= cell(area.bottom(), spacing.y) + 1; ++row) {
        for (int column = cell(area.x, spacing.x); column <= cell(area.right(), spacing.x) + 1; ++column) {
            // Compared with 0, not 1, because an odd negative row leaves a remainder of -1.
            const bool staggered = row % 2 != 0;
            const Vec place{(column + (staggered ? 0.5 : 0)) * spacing.x, row * spacing.y};
            // The drape moves only the motif's place; the motif itself keeps its shape.
            all += (staggered ? odd : even).moved(drape ? drape(place) : place);
        }
    }
    return all;
}

// Stripes are counted from zero, not from the area's edge, so pieces drawn in the same coordinates
// line up. With a spacing of 14 and a top of -5 the first starts at -42, early enough for a
// shifted stripe. Flattening adds points along the edges, without which a drape could not bend
// them.
Path stripes(Box area, double spacing, double width, double offset = 0) {
    Path all;
    for (double y = (std::floor(area.y / spacing) - 2) * spacing; y < area.bottom(); y += spacing)
        all += rect({area.x - 4, y + offset, area.w + 8, width}).flattened(6);
    return all;
}

// Swaps the axes of the area, lays level stripes in it and swaps the result back.
Path uprightStripes(Box area, double spacing, double width, double offset = 0) {
    return stripes({area.y, area.x, area.h, area.w}, spacing, width, offset).mapped([](Vec p) {
        return Vec{p.y, p.x};
    });
}

Path snowCrystal(double radius) {
    Path crystal;
    for (int angle = 0; angle < 360; angle += 60)
        crystal += Path("M-.7 0 V-5 L-3 -8 L0 -6.6 L3 -8 L.7 -5 V0 z M-.7 -5 L0 -11 L.7 -5 z").rotated(angle);
    // The arms are drawn 11 long, so their tips reach 1.1 times the radius.
    return crystal.scaled(radius / 10);
}

// Prints come in two kinds. Strewn motifs are placed in rows 0.62 of the repeat apart and keep
// their shape under a drape, while stripes are bent point by point.
void print(Canvas& c, Box area, const Fabric& fabric, const Drape& drape) {
    const double size = fabric.repeat;
    const auto ink = [&](const Path& flat, Color color) { c.fill(drape ? flat.mapped(drape) : flat, color); };
    const auto strew = [&](const Path& even, const Path& odd, Color color) {
        c.fill(repeated(area, {size, size * 0.62}, even, odd, drape), color);
    };
    const Path speck = circle({}, size * 0.055);
    switch (fabric.print) {
    case Print::Plain:
        break;
    case Print::Dots:
        strew(circle({}, size * 0.15), circle({}, size * 0.15), fabric.ink);
        break;
    case Print::Hearts:
        strew(heartShape({}, size * 0.19), speck, fabric.ink);
        break;
    case Print::Stars:
        strew(starShape({}, size * 0.18).rotated(12), sparkleShape({}, size * 0.12), fabric.ink);
        break;
    case Print::Blossoms:
        strew(flowerShape({}, size * 0.2), flowerShape({}, size * 0.1).rotated(30), fabric.ink);
        // The empty odd motif leaves the small blossoms of the odd rows without a golden centre.
        strew(speck, {}, kGold);
        break;
    case Print::Snow:
        strew(snowCrystal(size * 0.22), speck, fabric.ink);
        break;
    case Print::Sequins:
        strew(sparkleShape({}, size * 0.15), speck, fabric.ink);
        break;
    case Print::Scales: {
        // The rim is 20 wide before scaling, so each one is exactly one repeat wide and meets its
        // neighbours in the row.
        const Path rim = Path("M-10 0 C-10 14 10 14 10 0 C8 10.5 -8 10.5 -10 0 z").scaled(size / 20);
        strew(rim, rim, foldOf(fabric.color).alpha(0.6));
        strew(rim.scaled(0.72), rim.scaled(0.72), fabric.ink.alpha(0.6));
        break;
    }
    case Print::Stripes:
        ink(stripes(area, size, size / 2), fabric.ink);
        break;
    case Print::Tartan:
        // Both sets of stripes are translucent, so the checks where they cross come out stronger.
        // The white lines run near the middle of the gaps: level stripes fill 0 to 0.42 of the
        // repeat, with a line at 0.7.
        ink(stripes(area, size, size * 0.42), fabric.ink.alpha(0.42));
        ink(uprightStripes(area, size, size * 0.42, -size * 0.21), fabric.ink.alpha(0.42));
        ink(stripes(area, size, 1.2, size * 0.7), kWhite.alpha(0.7));
        ink(uprightStripes(area, size, 1.2, size * 0.5), kWhite.alpha(0.7));
        break;
    case Print::Argyle: {
        // The lozenge is 1.24 repeats high, which is two rows, so the large ones in the even rows
        // touch at their corners and the small ones sit in the spaces between.
        const Path lozenge = Path("M0 -.62 L.5 0 L0 .62 L-.5 0 z").scaled(size);
        strew(lozenge, lozenge.scaled(0.3), fabric.ink);
        break;
    }
    }
}

} // namespace

Color foldOf(Color color) {
    // Pale cloth would shade to grey without a little more colour.
    const double paleness = smoothstep(0.78, 0.95, std::min({color.r, color.g, color.b}));
    const Color tinted = color.mix(color.b >= color.r ? kLilac : kCoral, 0.26 * paleness);
    // Squaring the channels lowers the weak ones more than the strong, which deepens the hue
    // instead of greying it: 0.9 becomes 0.81 but 0.5 becomes 0.25.
    const Color doubled{tinted.r * tinted.r, tinted.g * tinted.g, tinted.b * tinted.b};
    return tinted.mix(doubled, 0.5).darker(0.17 - 0.08 * paleness);
}

Color seamOf(Color color) {
    return foldOf(color).darker(0.24);
}

void cloth(Canvas& c, const Path& shape, const Fabric& fabric, const Drape& drape) {
    const Box area = shape.bounds();
    // The depth of the rounded edge follows the shape's shorter side: 60 gives 5.4. The limits
    // keep it visible on small pieces and narrow on large ones.
    const double depth = std::clamp(area.shortSide() * 0.09, 1.2, 8.0);
    c.shadow(shape, std::min(3.0, depth), 0.26);
    c.outlined(shape, vertical({fabric.color.lighter(0.12), fabric.lower}), seamOf(fabric.color.mix(fabric.lower, 0.4)),
               kSeamWidth);
    // The print goes on before the inner shades, so that they darken and lighten it along with the
    // cloth.
    c.clip(shape, [&] { print(c, area, fabric, drape); });
    c.innerShade(shape, foldOf(fabric.color).alpha(0.6), depth * 0.8, Vec{-0.8, -0.3} * depth);
    c.innerShade(shape, kWhite.alpha(0.4), depth * 0.25, Vec{0.3, 0.3} * depth);
}

void creases(Canvas& c, std::initializer_list<Path> lines, Color color, double width) {
    for (const Path& crease : lines) {
        // The pale copy, a little up and to the left, goes under the dark fold and shows as a lit
        // edge beside it.
        c.fill(taper(crease.moved(-1.4, -0.8), 0, width, 0), kWhite.alpha(0.3));
        c.fill(taper(crease, width * 0.5, width, 0), foldOf(color).alpha(0.7));
    }
}

void stitches(Canvas& c, const Path& seam, Color thread) {
    c.dashed(seam, thread, 1, 2.6, 3);
}

// Samples the edge into gathers, pushes each point outwards to make a hem, and joins the hem with
// bulging curves. The folds are then drawn inside that outline.
void frill(Canvas& c, const Path& edge, double depth, Color color) {
    const int gathers = countAlong(edge, std::clamp(depth * 0.7, 7.0, 17.0));
    const std::vector<Vec> seam = edge.points(gathers + 1);
    const auto outwards = [&](size_t i) {
        const size_t reach = 2;
        // The direction is taken between points up to two steps away on either side, which smooths
        // out corners. The test on i keeps the unsigned subtraction from wrapping at the start.
        return (seam[std::min(i + reach, seam.size() - 1)] - seam[i < reach ? 0 : i - reach]).unit().normal();
    };
    const auto hem = [&](size_t i) {
        // Tilts the first and last hem points away from the ruffle's middle, so that its ends
        // flare.
        const Vec fan = outwards(i).normal() * (i == 0 ? 0.35 : i + 1 == seam.size() ? -0.35 : 0);
        // The sine varies the length slightly: at a depth of 10 the inner gathers are 7.5 to 8.5
        // long.
        return seam[i] + (outwards(i) + fan) * depth * (0.8 + 0.05 * std::sin(static_cast<double>(i) * 2.4));
    };
    // Runs back along the edge to its start, so that the hem can follow from there to the end and
    // close the outline.
    Path shape = edge.reversed().lineTo(hem(0));
    for (size_t i = 1; i < seam.size(); ++i)
        shape.curveTo(hem(i - 1) + outwards(i - 1) * depth * 0.28, hem(i) + outwards(i) * depth * 0.28, hem(i));
    c.shadow(shape.close(), 2.5, 0.26);
    c.outlined(shape, color, seamOf(color), kSeamWidth * 0.85);
    c.clip(shape, [&] {
        c.stroke(edge, foldOf(color).alpha(0.25), depth * 0.55);
        for (size_t i = 1; i < seam.size(); ++i) {
            c.fill(taper(line(seam[i], hem(i)), 0, depth * 0.12, depth * 0.3), foldOf(color).alpha(0.35));
            c.fill(taper(line(lerp(seam[i], hem(i), 0.25), hem(i)), 0, 0.7, 1.1), seamOf(color).alpha(0.7));
            c.fill(taper(line(lerp(seam[i - 1], seam[i], 0.4), lerp(hem(i - 1), hem(i), 0.4)), 0, 1, depth * 0.2),
                   kWhite.alpha(0.35));
        }
    });
}

void lace(Canvas& c, const Path& edge, double size, Color color) {
    Path scallops;
    Path eyelets;
    // The circles are 1.6 sizes apart but 2 sizes across, so they overlap into one scalloped
    // strip.
    for (const Vec center : edge.points(countAlong(edge, size * 1.6) + 1)) {
        scallops += circle(center, size);
        eyelets += circle(center + Vec{0, size * 0.25}, size * 0.26);
    }
    c.outlined(scallops, color, seamOf(color).alpha(0.8), 0.7);
    c.fill(eyelets, foldOf(color));
}

void band(Canvas& c, const Path& spine, double width, Color color) {
    // The wider stroke goes underneath and shows as a rim of 0.8 on each side.
    c.stroke(spine, seamOf(color), width + 1.6);
    c.stroke(spine, horizontal({color, color.lighter(0.45), color, color.darker(0.14)}), width);
}

void streamer(Canvas& c, const Path& spine, double width, Color color) {
    // The ribbon narrows to a quarter of its width every 60 along its length, as if seen edge on:
    // a spine of 180 has such places at 0, 60, 120 and 180.
    const double turns = spine.length() / 60;
    const Path shape =
        brushStroke(spine, [=](double t) { return width * (0.25 + 0.75 * std::abs(std::sin(t * turns * kPi))); });
    c.outlined(shape, vertical({color, color.lighter(0.45), color, color.lighter(0.45), color}), seamOf(color), 0.8);
}

// The fixed seed gives the same fur each time it is drawn. Each tuft reaches 0.31 + 0.2 = 0.51 of
// the width from the spine, so the fur is about as wide as asked.
void fur(Canvas& c, const Path& spine, double width, Color color) {
    Random random(3);
    Path tufts = brushStroke(spine, [=](double) { return width * 0.8; });
    Path curls;
    for (const Vec point : spine.points(countAlong(spine, width * 0.3))) {
        for (int angle = 0; angle < 360; angle += 60)
            tufts += circle(point + polar(width * 0.31, angle + random.around(20)), width * 0.2);
        if (random.chance(0.55))
            curls += arc(point + Vec{0, random.around(width * 0.2)}, width * 0.15, 20, 150);
    }
    c.shadow(tufts, 3, 0.26);
    c.outlined(tufts, color.lighter(0.4), seamOf(color).mix(color, 0.25), 0.9);
    c.innerShade(tufts, foldOf(color).alpha(0.75), width * 0.13, Vec{-0.06, -0.16} * width);
    c.stroke(curls, foldOf(color).alpha(0.6), 0.9);
}

void pompom(Canvas& c, Vec center, double radius, Color color) {
    // A ring of 0.3 radius with fur reaching 0.51 * 1.4 = 0.71 beyond it comes to about one
    // radius.
    fur(c, circle(center, radius * 0.3), radius * 1.4, color);
}

void beads(Canvas& c, const Path& string, double radius, Color color) {
    for (const Vec center : string.points(countAlong(string, radius * 2)))
        c.outlined(circle(center, radius * 0.9), sphere(color), seamOf(color), 0.5);
}

void buttons(Canvas& c, const Path& row, int count, double radius, Color color) {
    for (const Vec center : row.points(count))
        pearl(c, center, radius, color);
}

void gem(Canvas& c, const Path& cut, Color color) {
    const Box area = cut.bounds();
    // Half of each stroke falls inside the cut and is covered by the stone. What remains is 1.5 of
    // gold within a dark rim of 0.7.
    c.stroke(cut, kGold.darker(0.4), 4.4);
    c.stroke(cut, metal(kGold), 3);
    c.outlined(cut, sphere(color), color.darker(0.4), 0.5);
    c.fill(cut.scaled(0.55, area.center()), kWhite.alpha(0.25));
    sparkle(c, area.at(0.3, 0.28), area.shortSide() * 0.3);
}

void satinBow(Canvas& c, Vec center, double radius, Color color, double degrees) {
    c.at(center, radius / 100, degrees, [&] { ribbonBow(c, color); });
}

void rosette(Canvas& c, Vec center, double radius, Color color) {
    c.at(center, radius / 46, [&] {
        c.bothSides(0, [&] { leaf(c, {}, {-74, 30}); });
        rose(c, color);
    });
}

void flutterer(Canvas& c, Vec center, double radius, double degrees, Color wings, Color spots) {
    c.at(center, radius / 50, degrees, [&] { butterfly(c, wings, spots); });
}

void seashell(Canvas& c, Vec center, double radius, Color color) {
    c.at(center, radius / 50, [&] {
        const Vec hinge{0, 36};
        c.glossy("M-20 44 L-12 24 H12 L20 44 z", color.darker(0.1), {.outline = 2, .shine = 0});
        // The ribs go from the outside in, so that the middle one lies on top. The outer ones are
        // shorter: 66 - 48 * 0.2 = 56.4 against 66.
        for (const double angle : {-48, 48, -32, 32, -16, 16, 0})
            c.outlined(taper(line(hinge, hinge + polar(66 - std::abs(angle) * 0.2, angle - 90)), 5, 15, 22),
                       vertical({color.lighter(0.65), color, color.darker(0.15)}), seamOf(color), 1.6);
    });
}

} // namespace art
