#pragma once

#include "art/faces/Face.h"
#include "art/hair/Pieces.h"

#include <array>
#include <cstdint>

namespace art {

/// A finished customer, for an illustration: `{.customer = 3, .back = kWaves, .side = kWaves, .dye = {kRose}}`.
struct Girl {
    int customer = 1; ///< From 1 to 6.
    Cut back = {3};
    Cut side = {3};
    Cut top = {0};
    Dye dye = {rgb(0xF2AE4B)};
    int updo = 0;      ///< From 1 to 14, or none.
    int accessory = 0; ///< From 1 to 27, or none.
    Mouth mouth = Mouth::Smiling;
    double eyes = 1; ///< 0 closes them.
    bool body = true;
};

/// The game's hair dyes: the base colours, and what each pair of them mixes to.
constexpr std::array<std::uint32_t, 8> kBaseHairColors{0xA60D0B, 0x0A3EAB, 0x65BE2A, 0x43271A,
                                                       0xF672E2, 0x33C1DF, 0xF2AE4B, 0x4812A2};
constexpr std::array<std::uint32_t, 28> kMixedHairColors{
    0x1F1A4D, 0x230D0D, 0x69202E, 0x9F2958, 0x7C49BB, 0xDB5F2D, 0x8B3496, 0x008096, 0x0A2638, 0xCD7BEB,
    0x4F83C7, 0xB3BA60, 0x694EE7, 0x221E1A, 0x4B3D11, 0x308267, 0xBED000, 0x0D5649, 0xAE586A, 0x34383F,
    0x9C6B4D, 0x431B39, 0xB79DFF, 0xFFAF8E, 0xAA0D72, 0x57B79D, 0x59637B, 0xCC4D9D};

constexpr Cut kWaves{3, Texture::Wavy};
constexpr Cut kRinglets{3, Texture::Curly};
constexpr Cut kBob{1, Texture::Flat};

/// Draws her at full size about her parting: her hair is 560 wide, and her chin is at y = 438.
void drawGirl(Canvas& c, const Girl& girl);
/// Her head and shoulders, as wide as the box and cut off at its bottom. A box of 6 by 7 suits her.
void drawPortrait(Canvas& c, Box box, const Girl& girl);

} // namespace art
