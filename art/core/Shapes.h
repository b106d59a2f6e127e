#pragma once

#include "art/core/Path.h"

// Every closed shape here runs clockwise, so `a + b` is their union and `a + b.reversed()` has a hole.
namespace art {

Path circle(Vec center, double radius);
Path ellipse(Vec center, double radiusX, double radiusY);
Path ring(Vec center, double outerRadius, double innerRadius);
Path rect(Box box, double cornerRadius = 0);
Path capsule(Box box);
Path line(Vec from, Vec to);
Path arc(Vec center, double radius, double fromDegrees, double toDegrees);
Path polygon(const std::vector<Vec>& corners, double rounding = 0);
/// A smooth open curve through the points.
Path spline(const std::vector<Vec>& points);
/// A smooth closed curve through the points.
Path blob(const std::vector<Vec>& points);
/// Round bumps on the left of the way along `edge`: lace, clouds, awnings. It can be closed or joined.
Path scalloped(const Path& edge, int bumps, double bulge = 0.5);

Path starShape(Vec center, double radius, int points = 5, double innerRatio = 0.52, double rounding = 0.16);
Path heartShape(Vec center, double radius);
Path sparkleShape(Vec center, double radius);
Path flowerShape(Vec center, double radius, int petals = 5);
/// A drop of water, point upwards; `center` and `radius` are those of its round part.
Path dropShape(Vec center, double radius);
Path leafShape(Vec base, Vec tip, double width);

/// The outline of a brush stroke along `spine`; `width` is asked from 0 at the start to 1 at the end.
Path brushStroke(const Path& spine, const std::function<double(double)>& width);
Path taper(const Path& spine, double startWidth, double middleWidth, double endWidth);

} // namespace art
