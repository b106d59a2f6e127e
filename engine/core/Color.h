/*
 * Defines colors with 8-bit channels, with and without alpha, and a floating-point form for
 * shaders.
 */
#pragma once

#include <cstdint>

namespace engine {

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    /// From 0xRRGGBB.
    static constexpr Rgb fromHex(std::uint32_t hex) {
        // Each cast keeps the low 8 bits, so 0xFF8040 gives 255, 128 and 64, and bits above the
        // lowest 24 are ignored.
        return {static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8),
                static_cast<std::uint8_t>(hex)};
    }
    bool operator==(const Rgb&) const = default;
};

struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    // Transparent by default, whereas `ColorF` starts opaque.
    std::uint8_t a = 0;

    constexpr Rgb rgb() const { return {r, g, b}; }
    bool operator==(const Rgba&) const = default;
};

/// Channels from 0 to 1, as shaders take them.
struct ColorF {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;
};

inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kBlack{0, 0, 0};

constexpr Rgba withAlpha(Rgb color, std::uint8_t alpha) {
    return {color.r, color.g, color.b, alpha};
}

} // namespace engine
