/*
 * Implements the rectangle and transform calculations that the header only declares.
 */
#include "engine/core/Geometry.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>

namespace engine {

float distanceBetween(Vec2 a, Vec2 b) {
    return glm::distance(a, b);
}

Rect intersection(const Rect& a, const Rect& b) {
    const float x = std::max(a.x, b.x);
    const float y = std::max(a.y, b.y);
    // Rectangles that lie apart would give a negative size; it is cut to 0, so the result counts
    // as `empty`.
    return {x, y, std::max(0.0f, std::min(a.maxX(), b.maxX()) - x), std::max(0.0f, std::min(a.maxY(), b.maxY()) - y)};
}

Rect apply(const Transform& t, const Rect& r) {
    Vec2 low = apply(t, r.origin());
    Vec2 high = low;
    // A turn can make any corner the outermost, so all four are compared.
    for (const Vec2& corner : {Vec2(r.maxX(), r.y), Vec2(r.x, r.maxY()), Vec2(r.maxX(), r.maxY())}) {
        const Vec2 moved = apply(t, corner);
        low = glm::min(low, moved);
        high = glm::max(high, moved);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Transform placement(Vec2 position, Vec2 scale, float degrees, Vec2 pivot) {
    const float cosine = degrees == 0 ? 1 : glm::cos(glm::radians(degrees));
    const float sine = degrees == 0 ? 0 : glm::sin(glm::radians(degrees));
    // These are the images of the x and y axes. At 90 degrees `right` is (0, -1) and `up` is (1,
    // 0), a clockwise turn.
    const Vec2 right = Vec2(cosine, -sine) * scale.x;
    const Vec2 up = Vec2(sine, cosine) * scale.y;
    const Vec2 origin = position - right * pivot.x - up * pivot.y;
    return {right.x, right.y, 0, up.x, up.y, 0, origin.x, origin.y, 1};
}

} // namespace engine
