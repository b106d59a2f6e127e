#pragma once

#include <cmath>
#include <numbers>
#include <type_traits>

// Pictures are measured in pixels from the top left, and angles in degrees clockwise from the right.
namespace art {

constexpr double kPi = std::numbers::pi;

constexpr double radians(double degrees) {
    return degrees * kPi / 180;
}

/// 0 up to `from`, 1 from `to` on, and an S curve between.
constexpr double smoothstep(double from, double to, double value) {
    const double t = (value - from) / (to - from);
    if (t <= 0)
        return 0;
    return t >= 1 ? 1 : t * t * (3 - 2 * t);
}

/// Any number as a coordinate, so that loop counters and measures may mix inside braces.
struct Number {
    template <typename T>
    requires std::is_arithmetic_v<T>
    constexpr Number(T number) : value(static_cast<double>(number)) {}
    double value;
};

struct Vec {
    double x = 0;
    double y = 0;

    constexpr Vec() = default;
    constexpr Vec(Number across, Number down) : x(across.value), y(down.value) {}

    constexpr Vec operator+(Vec other) const { return {x + other.x, y + other.y}; }
    constexpr Vec operator-(Vec other) const { return {x - other.x, y - other.y}; }
    constexpr Vec operator-() const { return {-x, -y}; }
    constexpr Vec operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr Vec operator/(double divisor) const { return {x / divisor, y / divisor}; }
    double length() const { return std::hypot(x, y); }
    double angle() const { return std::atan2(y, x) * 180 / kPi; }
    Vec unit() const { return length() > 0 ? *this / length() : Vec{}; }
    /// A quarter turn clockwise.
    constexpr Vec normal() const { return {-y, x}; }
};

inline Vec polar(double radius, double degrees) {
    return {radius * std::cos(radians(degrees)), radius * std::sin(radians(degrees))};
}

constexpr Vec lerp(Vec from, Vec to, double t) {
    return from + (to - from) * t;
}

struct Box {
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;

    constexpr Box() = default;
    constexpr Box(Number left, Number top, Number width, Number height)
        : x(left.value), y(top.value), w(width.value), h(height.value) {}
    static constexpr Box around(Vec center, double width, double height) {
        return {center.x - width / 2, center.y - height / 2, width, height};
    }

    constexpr double right() const { return x + w; }
    constexpr double bottom() const { return y + h; }
    /// The point at fractions of the width and the height.
    constexpr Vec at(double u, double v) const { return {x + w * u, y + h * v}; }
    constexpr Vec center() const { return at(0.5, 0.5); }
    constexpr double shortSide() const { return w < h ? w : h; }
    constexpr Box inset(double dx, double dy) const { return {x + dx, y + dy, w - 2 * dx, h - 2 * dy}; }
    constexpr Box inset(double margin) const { return inset(margin, margin); }
    constexpr Box moved(double dx, double dy) const { return {x + dx, y + dy, w, h}; }
    /// The box between two pairs of fractions.
    constexpr Box part(double u0, double v0, double u1, double v1) const {
        return {x + w * u0, y + h * v0, w * (u1 - u0), h * (v1 - v0)};
    }
};

} // namespace art
