/*
 * Draws the part of a sprite's picture that a percentage uncovers, either as a growing box or as a
 * clockwise fan. Both ways work in fractions of the box, with y upwards, and turn them into a
 * place in the node and a matching place in the picture, whose y runs downwards. At 0 percent
 * nothing is drawn.
 */
#include "engine/scene/ProgressTimer.h"

#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;

/// Where a ray from `from`, `angle` clockwise from straight up, leaves the unit square.
Vec2 onEdge(Vec2 from, float angle) {
    const Vec2 way(std::sin(angle), std::cos(angle));
    // Longer than the square's diagonal of about 1.41, so from a point inside it an edge sets the
    // reach. From the centre at angle 0 the reach is 0.5 and the result (0.5, 1).
    float reach = 2;
    for (int axis = 0; axis < 2; ++axis)
        if (way[axis] != 0)
            reach = std::min(reach, ((way[axis] > 0 ? 1.0f : 0.0f) - from[axis]) / way[axis]);
    return from + way * reach;
}

} // namespace

void ProgressTimer::setPercent(float percent) {
    // Clamping would let a NaN through, so it is turned into 0 first.
    m_percent = std::isnan(percent) ? 0 : std::clamp(percent, 0.0f, 100.0f);
}

void ProgressTimer::draw(Renderer& renderer, const Transform& toTarget) {
    if (m_percent <= 0)
        return;
    if (m_kind == Kind::Bar)
        drawBar(renderer, toTarget);
    else
        drawRadial(renderer, toTarget);
}

void ProgressTimer::drawBar(Renderer& renderer, const Transform& toTarget) const {
    // The visible fraction of each axis: at 25 percent, a change rate of (1, 0) gives (0.25, 1).
    const Vec2 share = Vec2(1, 1) - m_changeRate * (1 - m_percent / 100);
    // Centres the visible part on the midpoint and pushes it back inside the box. For a share of
    // 0.25, a midpoint of 0, 0.5 or 1 starts it at 0, 0.375 or 0.75.
    const Vec2 low(std::clamp(m_midpoint.x - share.x / 2, 0.0f, 1 - share.x),
                   std::clamp(m_midpoint.y - share.y / 2, 0.0f, 1 - share.y));
    const Rect& source = frame().rect;
    renderer.slice(toTarget, {size().at(low.x, low.y), {width() * share.x, height() * share.y}},
                   {source.origin() + source.size().at(low.x, 1 - low.y - share.y),
                    {source.width * share.x, source.height * share.y}},
                   {frame().texture, color()});
}

void ProgressTimer::drawRadial(Renderer& renderer, const Transform& toTarget) const {
    const float sweep = kFullTurn * m_percent / 100;
    std::vector<Vec2> rim{onEdge(m_midpoint, 0)};
    // Clockwise from the upper right, so that the rim comes out in sweep order.
    for (const Vec2& corner : {Vec2(1, 1), Vec2(1, 0), Vec2(0, 0), Vec2(0, 1)}) {
        const Vec2 way = corner - m_midpoint;
        // Brings the angle from -180..180 degrees to 0..360: from the centre, the upper left
        // corner is at 315, not -45. At 50 percent the sweep is 180, so the two right corners join
        // the rim and three triangles are drawn.
        if (std::fmod(std::atan2(way.x, way.y) + kFullTurn, kFullTurn) < sweep)
            rim.push_back(corner);
    }
    rim.push_back(onEdge(m_midpoint, sweep));

    const Rect& source = frame().rect;
    const auto corner = [&](Vec2 at) {
        return Corner{size().at(at.x, at.y), source.origin() + source.size().at(at.x, 1 - at.y)};
    };
    for (std::size_t i = 1; i < rim.size(); ++i)
        renderer.triangle(toTarget, {corner(m_midpoint), corner(rim[i - 1]), corner(rim[i])},
                          {frame().texture, color()});
}

} // namespace engine
