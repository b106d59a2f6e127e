/*
 * Holds the colours in which each theme's clothes come and looks them up by theme and variant. The
 * table has one row for each theme and one entry for each variant, and the position alone ties a
 * row to its theme, so reordering the themes means reordering the rows. Everything is a
 * compile-time constant, and callers get a copy of the entry.
 */
#include "art/wardrobe/Cloth.h"
#include "art/wardrobe/Wardrobe.h"

namespace art {
namespace {

// Shades used here beside the shared palette. A shade that serves a single entry is written in the
// table itself.
constexpr Color kCandy = rgb(0xFF8DBB);
constexpr Color kPowder = rgb(0x8FD3FF);
constexpr Color kButter = rgb(0xFFDF6E);
constexpr Color kIvory = rgb(0xFFF1D6);
constexpr Color kNavy = rgb(0x3F54B0);
constexpr Color kMidnight = rgb(0x453BA8);
constexpr Color kRuby = rgb(0xE8385A);
constexpr Color kOrchid = rgb(0xE07BE8);
constexpr Color kEmerald = rgb(0x2BAE85);
constexpr Color kDenim = rgb(0x6AA2E8);
constexpr Color kStraw = rgb(0xFBDC9A);

/// In the order of `Theme`.
constexpr std::array<std::array<Colorway, kVariantCount>, 22> kColorways{{
    {{{kCandy, kLinen, kRuby}, {kPowder, kLinen, kRose}, {kButter, kLinen, kTeal}}},
    {{{kLilac, kPowder, kCandy}, {kCoral, kButter, kOrange}, {kTeal, kLemon, kSky}}},
    {{{kMint, kIvory, kCandy}, {kPink, kLinen, kLilac}, {rgb(0xB0704F), kIvory, kCandy}}},
    {{{rgb(0x35CFC4), kLavender, kLilac}, {kOrchid, kBlush, kPowder}, {rgb(0x5A9CFA), kIce, kCoral}}},
    {{{kNavy, kLinen, kCherry}, {kCandy, kLinen, kSky}, {kTeal, kLinen, kGold}}},
    {{{kPowder, kLinen, kCandy}, {kRuby, kLinen, kGold}, {kLilac, kLinen, kMint}}},
    {{{kRuby, kBlush, kPink}, {kGold, kIvory, kCoral}, {rgb(0x7DBBFF), kIce, kCandy}}},
    {{{kMint, kLinen, kCandy}, {kPink, kLinen, kTeal}, {kRuby, kIvory, kGold}}},
    {{{kGold, kLinen, kRuby}, {kSilver, kLinen, kBlue}, {rgb(0xFFB59E), kLinen, kViolet}}},
    {{{kViolet, kLemon, kOrange}, {kMidnight, kLemon, kMint}, {kRose, kLinen, kViolet}}},
    {{{kLinen, kPink, kRose}, {kPink, kLinen, kMint}, {rgb(0xE0B088), kIvory, kSky}}},
    {{{kMint, kLemon, kTeal}, {kPowder, kLavender, kBlue}, {kButter, kPink, kOrange}}},
    {{{kLinen, kIce, kGold}, {kPink, kLinen, kLilac}, {kPowder, kLinen, kCandy}}},
    {{{kStraw, kLinen, kCandy}, {kLinen, kLemon, kSky}, {kPink, kLinen, kViolet}}},
    {{{kCandy, kButter, kPowder}, {kPowder, kLavender, kOrchid}, {kMint, kLemon, kCoral}}},
    {{{kCandy, kLavender, kMint}, {kPowder, kIce, kLilac}, {rgb(0x93E07A), kLemon, kCandy}}},
    {{{kNavy, kLinen, kRuby}, {rgb(0xB8406E), kLinen, kPink}, {kEmerald, kIvory, kGold}}},
    {{{kPink, kLinen, kRose}, {kLavender, kLinen, kViolet}, {rgb(0xA8E4FF), kLinen, kBlue}}},
    {{{kDenim, kLinen, kCherry}, {kCandy, kLinen, kTeal}, {kGold, kLinen, kBlue}}},
    {{{kMidnight, kOrchid, kGold}, {rgb(0x2478C8), kMint, kLemon}, {rgb(0xA83CA0), kCoral, kLemon}}},
    {{{kViolet, kSky, kRose}, {kRose, kGold, kMint}, {kTeal, kOrchid, kLemon}}},
    {{{kCherry, kIvory, kGold}, {kGold, kLinen, kTeal}, {kViolet, kBlush, kRose}}},
}};

} // namespace

// Both numbers count from 1 while the table counts from 0: a theme of value 3 with variant 2 reads
// row 2, entry 1. A theme or variant of 0 wraps round to a huge index, and at() then throws
// std::out_of_range, as it does for a number past the end. A new theme therefore needs its row,
// and the table's size raised, before its colours are asked for.
Colorway colorwayOf(Theme theme, int variant) {
    return kColorways.at(static_cast<size_t>(theme) - 1).at(static_cast<size_t>(variant - 1));
}

} // namespace art
