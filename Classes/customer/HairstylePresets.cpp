/*
 * Turns a row of a fixed table into a full HairstyleRecord. The table gives colours by layer, and
 * preset spreads them over the six pieces. What it has no column for, such as braids, clips and
 * gradients, keeps the record's defaults.
 */
#include "Classes/customer/HairstyleRecord.h"

namespace {

constexpr Rgb kBlonde = Rgb::fromHex(0xf2ae4b);
constexpr Rgb kBrown = Rgb::fromHex(0x43271a);
constexpr Rgb kRed = Rgb::fromHex(0xa60d0b);
constexpr Rgb kBlue = Rgb::fromHex(0x0a3eab);
constexpr Rgb kLilac = Rgb::fromHex(0xb79dff);
constexpr Rgb kMagenta = Rgb::fromHex(0xaa0d72);
constexpr Rgb kPink = Rgb::fromHex(0xf672e2);

/// Each row has the six pieces in their usual order. An updo takes the colour of the top pieces.
struct Preset {
    std::array<int, kHairPieceCount> lengths;
    std::array<int, kHairPieceCount> thinned;
    std::array<int, kHairPieceCount> types;
    Rgb backColor;
    Rgb sideColor;
    Rgb topColor;
    int updo;
    int accessory;
};

constexpr std::array<Preset, 7> kPresets{{
    {{4, 4, 4, 4, 1, 1}, {0, 0, 0, 0, 0, 0}, {1, 1, 1, 1, 1, 1}, kBlonde, kBlonde, kBlonde, 0, 0},
    {{2, 2, 4, 4, 1, 1}, {0, 0, 1, 1, 0, 0}, {3, 3, 1, 1, 1, 1}, kBrown, kRed, kRed, 0, 17},
    {{4, 4, 4, 4, 1, 1}, {1, 1, 1, 1, 0, 0}, {5, 5, 1, 1, 5, 1}, kBlonde, kBlonde, kBlonde, 0, 21},
    {{2, 2, 3, 3, 1, 3}, {0, 0, 1, 1, 0, 1}, {3, 3, 5, 5, 5, 5}, kBrown, kBrown, kBrown, 3, 0},
    {{4, 4, 4, 4, 1, 1}, {0, 0, 0, 0, 0, 0}, {7, 7, 7, 7, 7, 7}, kBlue, kLilac, kBlue, 5, 0},
    {{2, 2, 4, 3, 4, 5}, {0, 0, 0, 0, 1, 1}, {3, 3, 1, 7, 5, 5}, kMagenta, kMagenta, kMagenta, 7, 4},
    {{2, 2, 3, 3, 1, 1}, {0, 0, 1, 1, 0, 0}, {5, 5, 5, 5, 1, 1}, kPink, kBlonde, kBlonde, 10, 18},
}};

} // namespace

HairstyleRecord HairstyleRecord::preset(int number) {
    // Signed std::ssize keeps the comparison right for negative numbers: -1 and 7 both fall back
    // to row 0.
    const Preset& preset = kPresets[number >= 0 && number < std::ssize(kPresets) ? number : 0];
    const std::array layerColors{preset.backColor, preset.sideColor, preset.topColor};
    HairstyleRecord record;
    for (std::size_t piece = 0; piece < kHairPieceCount; ++piece) {
        PieceLook& look = record.pieces[piece];
        look.layer = kHairPieceLayers[piece];
        look.length = preset.lengths[piece];
        look.thinned = preset.thinned[piece] != 0;
        look.type = preset.types[piece];
        // The colours stand in layer order, so subtracting the lowest layer gives the index. In
        // row 1 the back pieces become brown, and the side and top pieces red. A new layer would
        // need its own entry in layerColors.
        look.color = layerColors[look.layer - kHairLayerBelow];
    }
    record.accessory = preset.accessory;
    record.updo = preset.updo;
    // Set even when the row has no updo, so the colour is already there if one is put on.
    record.updoColor = preset.topColor;
    return record;
}
