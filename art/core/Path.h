#pragma once

#include "art/core/Geometry.h"

#include <functional>
#include <string_view>
#include <vector>

namespace art {

/// An outline, or several. Any SVG path string converts to one: `c.fill("M0 0 h20 v20 z", kRose)`.
/// Outlines that run the same way round unite, and one that runs the other way cuts a hole.
class Path final {
public:
    enum class Verb { Move, Line, Curve, Close };
    struct Step {
        Verb verb;
        Vec to;
        Vec control1;
        Vec control2;
    };

    Path() = default;
    Path(const char* svg) : Path(std::string_view(svg)) {}
    Path(std::string_view svg);

    Path& moveTo(Vec to);
    /// Starts the outline if there is none yet.
    Path& lineTo(Vec to);
    Path& quadTo(Vec control, Vec to);
    Path& curveTo(Vec control1, Vec control2, Vec to);
    /// Joins a piece of an ellipse to the outline.
    Path& arcAround(Vec center, Vec radii, double fromDegrees, double toDegrees);
    /// Continues this outline along another.
    Path& join(const Path& other);
    Path& close();
    Path& operator+=(const Path& other);

    Path mapped(const std::function<Vec(Vec)>& map) const;
    Path moved(double dx, double dy) const { return moved(Vec{dx, dy}); }
    Path moved(Vec offset) const;
    Path scaled(double factor, Vec pivot = {}) const { return stretched(factor, factor, pivot); }
    Path stretched(double across, double down, Vec pivot = {}) const;
    Path rotated(double degrees, Vec pivot = {}) const;
    Path mirrored(double axisX = 0) const { return stretched(-1, 1, {axisX, 0}); }
    Path reversed() const;
    /// Takes an open half and gives the closed whole.
    Path symmetric(double axisX = 0) const;
    /// This and its mirror image, as for two eyes.
    Path paired(double axisX = 0) const;
    /// As large as the box allows, centred in it.
    Path fitted(Box box) const;
    /// With every curve cut into short lines, ready to be bent by `mapped`.
    Path flattened(double spacing = 2) const;

    Box bounds() const;
    double length() const;
    /// Evenly spaced along the outline, both ends included.
    std::vector<Vec> points(int count) const;
    Vec current() const { return m_steps.empty() ? Vec{} : m_steps.back().to; }
    const std::vector<Step>& steps() const { return m_steps; }

private:
    std::vector<Step> m_steps;
    Vec m_start;
};

inline Path operator+(Path first, const Path& second) {
    return first += second;
}

} // namespace art
