/*
 * Converts 8-bit colours between straight and premultiplied alpha, rounding to the nearest.
 */
#pragma once

#include "engine/core/Color.h"

#include <algorithm>

namespace engine {

// Adding 127 rounds: 201 at alpha 128 is 100.9 and becomes 101.
constexpr Rgba premultiplied(Rgba c) {
    const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * c.a + 127) / 255); };
    return {scaled(c.r), scaled(c.g), scaled(c.b), c.a};
}

constexpr Rgba straight(Rgba c) {
    if (c.a == 0)
        return {};
    const auto scaled = [&](int channel) {
        // A channel above its alpha would overflow: 200 at alpha 100 gives 510, kept to 255.
        return static_cast<std::uint8_t>(std::min(255, (channel * 255 + c.a / 2) / c.a));
    };
    return {scaled(c.r), scaled(c.g), scaled(c.b), c.a};
}

} // namespace engine
