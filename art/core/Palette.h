/*
 * Names the colours that drawings share, as compile-time constants in the art namespace. Changing
 * a value here recolours the drawings that use it, and the rainbow below follows, because it is
 * built from the same names.
 */
#pragma once

#include "art/core/Color.h"

#include <array>

namespace art {

constexpr Color kWhite = rgb(0xFFFFFF);
// Has the channels of kWhite and differs only in the second argument, which is 0 here.
constexpr Color kClear = rgb(0xFFFFFF, 0);
constexpr Color kPearl = rgb(0xF0E6FF); ///< White things: it shades to lilac, where white would shade to grey.
constexpr Color kCream = rgb(0xFFF6E6);
constexpr Color kBlush = rgb(0xFFDCEA);
constexpr Color kPink = rgb(0xFFA3C8);
constexpr Color kRose = rgb(0xFF6FA8);
constexpr Color kBerry = rgb(0xD93A80);
constexpr Color kCherry = rgb(0xF7495F);
constexpr Color kCoral = rgb(0xFF8A73);
constexpr Color kPeach = rgb(0xFFD0B0);
constexpr Color kOrange = rgb(0xFFA238);
constexpr Color kGold = rgb(0xFFC93C);
constexpr Color kLemon = rgb(0xFFEE8C);
constexpr Color kLeaf = rgb(0x74D353);
constexpr Color kMint = rgb(0x7DE3C8);
constexpr Color kTeal = rgb(0x2FBDB5);
constexpr Color kIce = rgb(0xD5F2FF);
constexpr Color kSky = rgb(0x62C6FF);
constexpr Color kBlue = rgb(0x4C8DF6);
constexpr Color kLavender = rgb(0xE4D4FF);
constexpr Color kLilac = rgb(0xBC97F7);
constexpr Color kViolet = rgb(0x9063E6);
constexpr Color kSilver = rgb(0xCDD3E6);
constexpr Color kWood = rgb(0xDDA067);
constexpr Color kCocoa = rgb(0x8A5540);
constexpr Color kPlum = rgb(0x6B2D6B); ///< Ink: dark text and every shadow.

// Runs from warm to cool, and code that goes through it by index depends on that order. The size
// is part of the type, so adding a colour means changing the 6 as well.
inline constexpr std::array<Color, 6> kRainbow{kRose, kOrange, kGold, kLeaf, kSky, kLilac};

} // namespace art
