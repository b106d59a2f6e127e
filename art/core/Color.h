#pragma once

#include <cstdint>

namespace art {

/// Straight (not premultiplied) channels from 0 to 1.
struct Color {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 1;

    constexpr Color alpha(double opacity) const { return {r, g, b, opacity}; }
    constexpr Color mix(Color other, double t) const {
        return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t, a + (other.a - a) * t};
    }
    constexpr Color lighter(double t) const { return mix({1, 1, 1, a}, t); }
    /// A painter's shade: deeper and richer rather than greyer. A neutral grey stays neutral.
    Color darker(double t) const;
    Color hueShifted(double degrees) const;
};

constexpr Color rgb(std::uint32_t hex, double opacity = 1) {
    return {((hex >> 16U) & 255U) / 255.0, ((hex >> 8U) & 255U) / 255.0, (hex & 255U) / 255.0, opacity};
}

/// `level` runs from 0 to 255.
constexpr Color grey(double level, double opacity = 1) {
    return {level / 255, level / 255, level / 255, opacity};
}

Color hsv(double hueDegrees, double saturation, double value);

} // namespace art
