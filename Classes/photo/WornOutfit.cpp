#include "Classes/photo/WornOutfit.h"

#include "Classes/mycode/Text.h"

#include <algorithm>

namespace {

constexpr int kDarkSkinnedFace = 4;
constexpr int kDarkBody = 1;
constexpr int kLightBody = 2;

constexpr std::array<PieceLayer, kPieceKinds.size()> kLayers{{
    {8, "sy", "m_fuzhuang", 0, 0, 5},  // garment
    {6, "wz", "m_wazi", 0, -220, 3},   // socks
    {7, "xz", "m_xiezi", 0, -400, 4},  // shoes
    {10, "bb", "m_kuabao", 0, 20, 7},  // bag
    {1, "cb", "m_chiban", 0, 170, -3}, // wings
    {11, "mz", "m_maozi", 0, 335, 9},  // hat
    {9, "zs", "m_shou", -245, -35, 6}, // hand item
    {14, "ys", "m_shouY", 230, 5, 6},  // other-hand item
}};

std::string pieceStem(PieceKind kind, int code) {
    return format("hz/yf_%s_%d_%d", layerOf(kind).fileTag, setOf(code), variantOf(code));
}

} // namespace

const PieceLayer& layerOf(PieceKind kind) {
    return kLayers[static_cast<std::size_t>(kind)];
}

std::string piecePicture(PieceKind kind, int code) {
    return pieceStem(kind, code) + ".png";
}

std::string pieceIcon(PieceKind kind, int code) {
    return pieceStem(kind, code) + "_1.png";
}

WornOutfit WornOutfit::parse(std::string_view text) {
    WornOutfit outfit;
    if (!text.empty())
        std::ranges::copy(parseIntegersPadded(text, ',', kSlotCount), outfit.slots.begin());
    return outfit;
}

void WornOutfit::setFace(int face) {
    slots[kFaceSlot] = face;
    slots[kBodySlot] = face == kDarkSkinnedFace ? kDarkBody : kLightBody;
}
