#pragma once

#include "art/faces/Face.h"
#include "art/hair/Pieces.h"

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

constexpr Cut kWaves{3, Texture::Wavy};
constexpr Cut kRinglets{3, Texture::Curly};
constexpr Cut kBob{1, Texture::Flat};

/// Draws her at full size about her parting: her hair is 560 wide, and her chin is at y = 438.
void drawGirl(Canvas& c, const Girl& girl);
/// Her head and shoulders, as wide as the box and cut off at its bottom. A box of 6 by 7 suits her.
void drawPortrait(Canvas& c, Box box, const Girl& girl);

} // namespace art
