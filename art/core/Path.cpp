/*
 * Stores outlines as one flat list of steps, where a step holds its end point and begins where the
 * step before it ended. The builders append to the list, while m_start remembers where the latest
 * outline began so that close() can return there. Moving, stretching and rotating go through
 * mapped(), which changes a copy and leaves the source alone. Measuring first turns curves into
 * short lines with flattened(), then adds up their lengths.
 */
#include "art/core/Path.h"

#include <algorithm>

namespace art {
namespace {

// A curve is evaluated as a cubic Bézier. Line and Close steps are both straight, since a Close
// step carries the outline's start as its end point.
Vec pointOn(Vec from, const Path::Step& step, double t) {
    if (step.verb != Path::Verb::Curve)
        return lerp(from, step.to, t);
    const double s = 1 - t;
    return from * (s * s * s) + step.control1 * (3 * s * s * t) + step.control2 * (3 * s * t * t) +
           step.to * (t * t * t);
}

// For a curve this adds up the legs of its control polygon, which is never shorter than the curve
// itself, so flattened() errs towards more pieces.
double roughLength(Vec from, const Path::Step& step) {
    if (step.verb != Path::Verb::Curve)
        return (step.to - from).length();
    return (step.control1 - from).length() + (step.control2 - step.control1).length() +
           (step.to - step.control2).length();
}

/// The distance along a flattened path at each of its steps.
std::vector<double> distances(const std::vector<Path::Step>& steps) {
    // The first entry stays 0. A Move adds nothing, so the gap between two outlines doesn't count
    // as length.
    std::vector<double> result(steps.size());
    for (size_t i = 1; i < steps.size(); ++i)
        result[i] = result[i - 1] + (steps[i].verb == Path::Verb::Move ? 0 : (steps[i].to - steps[i - 1].to).length());
    return result;
}

} // namespace

Path& Path::moveTo(Vec to) {
    m_steps.push_back({Verb::Move, to});
    m_start = to;
    return *this;
}

Path& Path::lineTo(Vec to) {
    if (m_steps.empty())
        return moveTo(to);
    m_steps.push_back({Verb::Line, to});
    return *this;
}

Path& Path::quadTo(Vec control, Vec to) {
    // Raises a quadratic curve to the same curve in cubic form, whose controls lie two thirds of
    // the way to the single control. From (0, 0) by (3, 3) to (6, 0), they are (2, 2) and (4, 2).
    return curveTo(lerp(current(), control, 2.0 / 3), lerp(to, control, 2.0 / 3), to);
}

Path& Path::curveTo(Vec control1, Vec control2, Vec to) {
    m_steps.push_back({Verb::Curve, to, control1, control2});
    return *this;
}

Path& Path::arcAround(Vec center, Vec radii, double fromDegrees, double toDegrees) {
    const auto place = [&](Vec unit) { return center + Vec{unit.x * radii.x, unit.y * radii.y}; };
    // Splits the sweep into pieces of at most 90 degrees, as one cubic follows a longer arc badly:
    // 360 gives 4 pieces, 100 gives 2 of 50. At least one piece keeps the division below valid
    // when both angles are equal.
    const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(toDegrees - fromDegrees) / 90)));
    const double sweep = (toDegrees - fromDegrees) / pieces;
    // The handle length for a unit circle, about 0.552 for a quarter turn. It turns negative with
    // a backward sweep, which points the handles the other way as needed.
    const double handle = 4.0 / 3 * std::tan(radians(sweep) / 4);
    lineTo(place(polar(1, fromDegrees)));
    for (int i = 0; i < pieces; ++i) {
        const Vec from = polar(1, fromDegrees + sweep * i);
        const Vec to = polar(1, fromDegrees + sweep * (i + 1));
        curveTo(place(from + from.normal() * handle), place(to - to.normal() * handle), place(to));
    }
    return *this;
}

// The other path's Move and Close steps become lines, so the result stays one outline. m_start is
// left alone, and a later close() returns to the start of this path.
Path& Path::join(const Path& other) {
    for (const Step& step : other.m_steps)
        if (step.verb == Verb::Curve)
            m_steps.push_back(step);
        else
            lineTo(step.to);
    return *this;
}

Path& Path::close() {
    // Carrying the start point keeps current() right after closing and lets the closing edge be
    // measured like a line.
    m_steps.push_back({Verb::Close, m_start});
    return *this;
}

Path& Path::operator+=(const Path& other) {
    m_steps.insert(m_steps.end(), other.m_steps.begin(), other.m_steps.end());
    // A close() after this belongs to the outline added last.
    m_start = other.m_start;
    return *this;
}

Path Path::mapped(const std::function<Vec(Vec)>& map) const {
    Path result = *this;
    result.m_start = map(m_start);
    for (Step& step : result.m_steps) {
        step.to = map(step.to);
        if (step.verb == Verb::Curve) {
            step.control1 = map(step.control1);
            step.control2 = map(step.control2);
        }
    }
    return result;
}

Path Path::moved(Vec offset) const {
    return mapped([=](Vec p) { return p + offset; });
}

Path Path::stretched(double across, double down, Vec pivot) const {
    return mapped([=](Vec p) { return pivot + Vec{(p.x - pivot.x) * across, (p.y - pivot.y) * down}; });
}

Path Path::rotated(double degrees, Vec pivot) const {
    const Vec axis = polar(1, degrees);
    return mapped([=](Vec p) { return pivot + axis * (p.x - pivot.x) + axis.normal() * (p.y - pivot.y); });
}

// Walks the steps backwards, drawing from the end of each one to the end of the one before.
// Outlines also come out in reverse order. A closed A, B, C becomes A, C, B, A and is closed
// again.
Path Path::reversed() const {
    Path result;
    bool starting = true;
    bool closed = false;
    for (size_t i = m_steps.size(); i-- > 0;) {
        const Step& step = m_steps[i];
        if (starting) {
            result.moveTo(step.to);
            closed = step.verb == Verb::Close;
        }
        // A Move, or the first step of all, ends the current outline. The next round then starts a
        // new one from the end point of the step it meets.
        starting = step.verb == Verb::Move || i == 0;
        if (starting && closed)
            result.close();
        else if (!starting && step.verb == Verb::Curve)
            result.curveTo(step.control2, step.control1, m_steps[i - 1].to);
        else if (!starting)
            result.lineTo(m_steps[i - 1].to);
    }
    return result;
}

Path Path::symmetric(double axisX) const {
    // The half should begin and end on the axis. Its mirror image, run backwards, goes on from the
    // end of the half back to its start.
    return Path(*this).join(mirrored(axisX).reversed()).close();
}

Path Path::paired(double axisX) const {
    // Mirroring flips the direction of an outline. Reversing restores it, so overlapping halves
    // unite instead of cutting holes.
    return *this + mirrored(axisX).reversed();
}

Path Path::fitted(Box box) const {
    const Box own = bounds();
    // Centres first, so that scaling about the box's centre keeps it there. The smaller ratio
    // preserves the proportions: a 10 by 20 shape in a 100 by 100 box grows 5 times, to 50 by 100.
    return moved(box.center() - own.center()).scaled(std::min(box.w / own.w, box.h / own.h), box.center());
}

Path Path::flattened(double spacing) const {
    Path result;
    for (const Step& step : m_steps) {
        if (step.verb == Verb::Move) {
            result.moveTo(step.to);
            continue;
        }
        const Vec from = result.current();
        const int fewest = step.verb == Verb::Curve ? 8 : 1;
        // The count is rounded down, so pieces may be somewhat longer than the spacing: a line of
        // 7 at spacing 2 becomes 3 pieces. Small curves still get 8 to stay round.
        const int pieces = std::max(fewest, static_cast<int>(roughLength(from, step) / spacing));
        for (int i = 1; i <= pieces; ++i)
            result.lineTo(pointOn(from, step, static_cast<double>(i) / pieces));
        // The closing edge has already been drawn as lines, so this Close step adds no length.
        if (step.verb == Verb::Close)
            result.close();
    }
    return result;
}

Box Path::bounds() const {
    // Starting from a point of the path rather than from zero keeps the origin out of the box. An
    // empty path gives an empty box at the origin.
    Vec low = current();
    Vec high = low;
    const Path flat = flattened(8);
    for (const Step& step : flat.m_steps) {
        low = {std::min(low.x, step.to.x), std::min(low.y, step.to.y)};
        high = {std::max(high.x, step.to.x), std::max(high.y, step.to.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

double Path::length() const {
    return m_steps.empty() ? 0 : distances(flattened().m_steps).back();
}

std::vector<Vec> Path::points(int count) const {
    const std::vector<Step> flat = flattened().m_steps;
    // Filled beforehand with the current point, which is the answer for a path too short to walk.
    std::vector<Vec> result(static_cast<size_t>(count), current());
    if (flat.size() < 2)
        return result;
    const std::vector<double> along = distances(flat);
    size_t next = 1;
    for (int i = 0; i < count; ++i) {
        // With 5 points on a length of 100 these are 0, 25, 50, 75 and 100. A single point lands
        // on the start.
        const double wanted = along.back() * i / std::max(1, count - 1);
        // The wanted distance only grows, so the search goes on from the last segment and never
        // has to go back.
        while (next + 1 < flat.size() && along[next] < wanted)
            ++next;
        const double span = along[next] - along[next - 1];
        // A Move or a repeated point has no span, and taking its first end avoids dividing by
        // zero.
        result[static_cast<size_t>(i)] =
            lerp(flat[next - 1].to, flat[next].to, span > 0 ? (wanted - along[next - 1]) / span : 0);
    }
    return result;
}

} // namespace art
