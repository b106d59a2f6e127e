#pragma once

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

namespace engine {

/// A point or an offset in design pixels: origin bottom left, y up.
using Vec2 = glm::vec2;

/// Maps the points of one node's space into another's.
using Transform = glm::mat3;

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    template <class W, class H>
    constexpr Size(W w, H h) : width(static_cast<float>(w)), height(static_cast<float>(h)) {}

    /// The point at these fractions of the width and the height.
    Vec2 at(float fx, float fy) const { return {width * fx, height * fy}; }
    Vec2 center() const { return at(0.5f, 0.5f); }
    bool operator==(const Size&) const = default;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    template <class X, class Y, class W, class H>
    constexpr Rect(X left, Y low, W w, H h)
        : x(static_cast<float>(left)), y(static_cast<float>(low)), width(static_cast<float>(w)),
          height(static_cast<float>(h)) {}
    Rect(Vec2 origin, Size size) : Rect(origin.x, origin.y, size.width, size.height) {}

    float maxX() const { return x + width; }
    float maxY() const { return y + height; }
    Vec2 origin() const { return {x, y}; }
    Size size() const { return {width, height}; }
    Vec2 center() const { return origin() + size().center(); }
    bool empty() const { return width <= 0 || height <= 0; }

    /// Edges count as inside, here and in `overlaps`.
    bool contains(Vec2 p) const { return p.x >= x && p.x <= maxX() && p.y >= y && p.y <= maxY(); }
    bool overlaps(const Rect& r) const { return r.x <= maxX() && x <= r.maxX() && r.y <= maxY() && y <= r.maxY(); }
    bool operator==(const Rect&) const = default;
};

float distanceBetween(Vec2 a, Vec2 b);
Rect intersection(const Rect& a, const Rect& b);

inline Vec2 apply(const Transform& t, Vec2 p) {
    return {t[0][0] * p.x + t[1][0] * p.y + t[2][0], t[0][1] * p.x + t[1][1] * p.y + t[2][1]};
}

/// The upright box around a transformed rectangle.
Rect apply(const Transform& t, const Rect& r);

/// Puts the point `pivot` at `position`, scaled and then turned clockwise about it.
Transform placement(Vec2 position, Vec2 scale = {1, 1}, float degrees = 0, Vec2 pivot = {0, 0});

} // namespace engine
