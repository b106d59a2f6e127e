/*
 * Shades colours by way of hue, saturation and value, so that a darker tone can also turn its hue
 * and grow richer. `darker` and `hueShifted` convert with `toHsv`, change the parts and come back
 * through `hsv`, which returns opaque colours, so both put the old alpha back at the end.
 */
#include "art/core/Color.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

struct Hsv {
    double hue;
    double saturation;
    double value;
};

Hsv toHsv(Color color) {
    const double high = std::max({color.r, color.g, color.b});
    const double range = high - std::min({color.r, color.g, color.b});
    if (range <= 0)
        return {0, 0, high};
    double sector = 4 + (color.r - color.g) / range;
    if (high == color.r)
        sector = (color.g - color.b) / range;
    else if (high == color.g)
        sector = 2 + (color.b - color.r) / range;
    return {std::fmod(sector * 60 + 360, 360), range / high, high};
}

/// Shadows lean towards violet, and yellows pass through orange, or they would turn olive.
double shadeDrift(double hue) {
    if (hue > 32 && hue < 70)
        return -42;
    return hue >= 70 && hue < 265 ? 16 : -14;
}

} // namespace

Color hsv(double hueDegrees, double saturation, double value) {
    // Wraps the hue into one turn, negative ones too: -14 becomes 346, which is sector 5.77.
    const double sector = (hueDegrees - 360 * std::floor(hueDegrees / 360)) / 60;
    const auto channel = [&](double offset) {
        const double k = std::fmod(offset + sector, 6);
        return value * (1 - saturation * std::clamp(std::min(k, 4 - k), 0.0, 1.0));
    };
    return {channel(5), channel(3), channel(1), 1};
}

Color Color::darker(double t) const {
    const auto [hue, saturation, value] = toHsv(*this);
    // The factor with 3.5 is 0 for a grey, so it gains no saturation and the drift of its hue has
    // no effect.
    const double richer = saturation + (1 - saturation) * std::min(1.0, saturation * 3.5) * t * 0.8;
    return hsv(hue + shadeDrift(hue) * t, std::min(richer, 1.0), value * (1 - t * (0.6 + 0.4 * t))).alpha(a);
}

Color Color::hueShifted(double degrees) const {
    const auto [hue, saturation, value] = toHsv(*this);
    return hsv(hue + degrees, saturation, value).alpha(a);
}

} // namespace art
