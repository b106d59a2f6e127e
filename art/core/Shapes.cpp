/*
 * Builds ready-made outlines in three ways: from arcs and lines, from smooth curves through
 * points, and from half drawings that are mirrored. Direction matters throughout, because
 * overlapping outlines unite or cut holes by the way they run. Brush strokes sample a spine, set
 * points off to both sides of it and join the two sides into one outline.
 */
#include "art/core/Shapes.h"

#include <algorithm>

namespace art {
namespace {

// Gives each segment handles of a sixth of the chord between the neighbours of its ends, so the
// direction carries on smoothly through each point. Closed curves wrap round for neighbours, and
// open ones repeat the end point. At least one point is needed.
Path curveThrough(const std::vector<Vec>& points, bool closed) {
    const int count = static_cast<int>(points.size());
    const auto at = [&](int i) {
        return points[static_cast<size_t>(closed ? (i + count) % count : std::clamp(i, 0, count - 1))];
    };
    Path path;
    path.moveTo(at(0));
    for (int i = 0; i < (closed ? count : count - 1); ++i)
        path.curveTo(at(i) + (at(i + 1) - at(i - 1)) / 6, at(i + 1) - (at(i + 2) - at(i)) / 6, at(i + 1));
    return path;
}

} // namespace

Path circle(Vec center, double radius) {
    return ellipse(center, radius, radius);
}

Path ellipse(Vec center, double radiusX, double radiusY) {
    return Path().arcAround(center, {radiusX, radiusY}, 0, 360).close();
}

Path ring(Vec center, double outerRadius, double innerRadius) {
    // The inner circle runs backwards, which makes it a hole.
    return circle(center, outerRadius) + circle(center, innerRadius).reversed();
}

Path rect(Box box, double cornerRadius) {
    // Beyond half the short side the corner centres would cross. capsule() relies on this cap: a
    // 100 by 40 box asks for 40 and gets 20, which makes round ends.
    const double radius = std::min(cornerRadius, box.shortSide() / 2);
    const Box centers = box.inset(radius);
    const Vec radii{radius, radius};
    // Only the corners are drawn here. Each arc begins with a line from the end of the last one,
    // and that makes the straight sides.
    return Path()
        .arcAround(centers.at(0, 0), radii, 180, 270)
        .arcAround(centers.at(1, 0), radii, 270, 360)
        .arcAround(centers.at(1, 1), radii, 0, 90)
        .arcAround(centers.at(0, 1), radii, 90, 180)
        .close();
}

Path capsule(Box box) {
    return rect(box, box.shortSide());
}

Path line(Vec from, Vec to) {
    return Path().moveTo(from).lineTo(to);
}

Path arc(Vec center, double radius, double fromDegrees, double toDegrees) {
    return Path().arcAround(center, {radius, radius}, fromDegrees, toDegrees);
}

Path polygon(const std::vector<Vec>& corners, double rounding) {
    Path path;
    const size_t count = corners.size();
    for (size_t i = 0; i < count; ++i) {
        const Vec corner = corners[i];
        const auto towards = [&](Vec other) {
            // Rounding starts at most halfway along a side, so the roundings of two neighbouring
            // corners can meet but not overlap. With no rounding this is the corner itself.
            return corner + (other - corner).unit() * std::min(rounding, (other - corner).length() / 2);
        };
        path.lineTo(towards(corners[(i + count - 1) % count]));
        if (rounding > 0)
            path.quadTo(corner, towards(corners[(i + 1) % count]));
    }
    return path.close();
}

Path spline(const std::vector<Vec>& points) {
    return curveThrough(points, false);
}

Path blob(const std::vector<Vec>& points) {
    return curveThrough(points, true).close();
}

Path scalloped(const Path& edge, int bumps, double bulge) {
    const std::vector<Vec> points = edge.points(bumps + 1);
    Path path;
    path.moveTo(points.front());
    for (size_t i = 1; i < points.size(); ++i) {
        // Measured backwards along the edge so that the normal points left. It is as long as the
        // gap between points, so bumps keep their proportions: a gap of 10 with bulge 0.5 sets the
        // handles 5 out, and the bump rises 3.75.
        const Vec out = (points[i - 1] - points[i]).normal() * bulge;
        path.curveTo(points[i - 1] + out, points[i] + out, points[i]);
    }
    return path;
}

Path starShape(Vec center, double radius, int points, double innerRatio, double rounding) {
    std::vector<Vec> corners;
    // Outer and inner corners alternate, beginning with an outer one straight up. Five points give
    // ten corners, 36 degrees apart.
    for (int i = 0; i < points * 2; ++i)
        corners.push_back(center + polar(i % 2 == 0 ? radius : radius * innerRatio, -90 + 180.0 * i / points));
    return polygon(corners, radius * rounding);
}

Path heartShape(Vec center, double radius) {
    // The right half for a radius of 100, from top to bottom with both ends on the axis, as
    // symmetric() needs. Scaling is about the origin, so it has to come before the move.
    return Path("M0 -50 C22 -104 100 -92 100 -28 C100 22 44 62 8 88 Q4 91 0 91")
        .symmetric()
        .scaled(radius / 100)
        .moved(center);
}

Path sparkleShape(Vec center, double radius) {
    return Path("M0 -100 Q11 -11 100 0 Q11 11 0 100").symmetric().scaled(radius / 100).moved(center);
}

Path flowerShape(Vec center, double radius, int petals) {
    Path path;
    const double step = 360.0 / petals;
    path.moveTo(center + polar(radius * 0.5, -90 - step / 2));
    for (int i = 0; i < petals; ++i) {
        const double angle = -90 + step * i;
        // A curve stays short of its handles, so they reach past the radius, and further when
        // fewer petals must be wider. Five petals give 1.38, which puts the tips at about 0.92 of
        // the radius.
        const double reach = radius * (1.14 + 6.0 / (petals * petals));
        path.curveTo(center + polar(reach, angle - step * 0.52), center + polar(reach, angle + step * 0.52),
                     center + polar(radius * 0.5, angle + step / 2));
    }
    return path.close();
}

Path dropShape(Vec center, double radius) {
    return Path("M0 -190 C30 -120 100 -70 100 0 A100 100 0 0 1 0 100").symmetric().scaled(radius / 100).moved(center);
}

Path leafShape(Vec base, Vec tip, double width) {
    // The widest part lies nearer the base. Each side's curve goes halfway out to its control, so
    // the two together come to about the full width.
    const Vec belly = lerp(base, tip, 0.42);
    const Vec side = (tip - base).unit().normal() * width;
    return Path().moveTo(base).quadTo(belly - side, tip).quadTo(belly + side, base).close();
}

Path brushStroke(const Path& spine, const std::function<double(double)>& width) {
    // Takes a sample about every 2.5 units, so 40 for a length of 100. The lower limit keeps short
    // strokes round and `last` above zero for the division below.
    const std::vector<Vec> points = spine.points(std::clamp(static_cast<int>(spine.length() / 2.5), 16, 240));
    const size_t last = points.size() - 1;
    Path left;
    Path right;
    for (size_t i = 0; i <= last; ++i) {
        // The direction comes from the points on both sides, or from one side only at the ends,
        // where the index is held in range.
        const Vec heading = (points[std::min(i + 1, last)] - points[i == 0 ? 0 : i - 1]).unit();
        const double half = std::max(0.0, width(static_cast<double>(i) / static_cast<double>(last))) / 2;
        const double angle = heading.angle();
        // The first cap passes behind the start and the last one passes ahead of the end. Both
        // finish where the next part of the outline begins.
        if (i == 0)
            left.arcAround(points[i], {half, half}, angle + 90, angle + 270);
        else if (i == last)
            left.arcAround(points[i], {half, half}, angle - 90, angle + 90);
        else
            left.lineTo(points[i] - heading.normal() * half);
        right.lineTo(points[i] + heading.normal() * half);
    }
    return left.join(right.reversed()).close();
}

Path taper(const Path& spine, double startWidth, double middleWidth, double endWidth) {
    return brushStroke(spine, [=](double t) {
        // The parabola through the three widths at 0, 0.5 and 1. Widths 2, 10 and 4 give 7.75 at a
        // quarter of the way. It can dip below zero between them, which brushStroke() treats as no
        // width.
        return startWidth * (1 - t) * (1 - 2 * t) + middleWidth * 4 * t * (1 - t) + endWidth * t * (2 * t - 1);
    });
}

} // namespace art
