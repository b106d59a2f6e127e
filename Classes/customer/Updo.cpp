/*
 * Holds the fixed table of updos and looks one up by its number. Each row names the hair pieces
 * that stay visible and the pictures of the three overlays.
 */
#include "Classes/customer/Updo.h"

namespace {

using Opacities = std::array<int, kHairPieceCount>;

// The entries follow the piece order: two back pieces, the left and right side, then two top
// pieces. 255 shows a piece and 0 hides it.
constexpr Opacities kAllPieces{255, 255, 255, 255, 255, 255};
constexpr Opacities kNoPieces{};
constexpr Opacities kOnlyTop{0, 0, 0, 0, 255, 255};
constexpr Opacities kWithoutTop{255, 255, 255, 255, 0, 0};
constexpr Opacities kWithoutBack{0, 0, 255, 255, 255, 255};
constexpr Opacities kWithoutLeft{255, 255, 0, 255, 255, 255};
constexpr Opacities kWithoutRight{255, 255, 255, 0, 255, 255};
constexpr Opacities kWithoutSides{255, 255, 0, 0, 255, 255};

// The pictures are in the order back, middle, front, which is not the order of the overlay numbers
// 1, 3, 2. The position in the table is the style number less one, so rows must not be reordered.
constexpr std::array<UpdoStyle, kUpdoCount> kStyles{{
    {kWithoutTop, kEmptyUpdoImage, kEmptyUpdoImage, "zaoxing/1.png"},
    {kWithoutTop, kEmptyUpdoImage, kEmptyUpdoImage, "zaoxing/2.png"},
    {kWithoutBack, "zaoxing/3.png", kEmptyUpdoImage, kEmptyUpdoImage},
    {kOnlyTop, "zaoxing/4.png", "zaoxing/4_6_7.png", kEmptyUpdoImage},
    {kAllPieces, kEmptyUpdoImage, kEmptyUpdoImage, "zaoxing/5.png"},
    {kOnlyTop, "zaoxing/6.png", "zaoxing/4_6_7.png", kEmptyUpdoImage},
    {kOnlyTop, "zaoxing/7.png", "zaoxing/4_6_7.png", kEmptyUpdoImage},
    {kNoPieces, "zaoxing/8.png", kEmptyUpdoImage, "zaoxing/8_9.png"},
    {kOnlyTop, "zaoxing/9.png", "zaoxing/8_9.png", kEmptyUpdoImage},
    {kWithoutTop, kEmptyUpdoImage, kEmptyUpdoImage, "zaoxing/10.png"},
    {kWithoutTop, kEmptyUpdoImage, kEmptyUpdoImage, "zaoxing/11.png"},
    {kWithoutLeft, kEmptyUpdoImage, "zaoxing/12.png", kEmptyUpdoImage},
    {kWithoutRight, kEmptyUpdoImage, "zaoxing/13.png", kEmptyUpdoImage},
    {kWithoutSides, kEmptyUpdoImage, "zaoxing/14.png", kEmptyUpdoImage},
}};

} // namespace

// Style 14 gives the last row; 0, meaning no updo, gives null. The pointer leads into the static
// table and stays valid.
const UpdoStyle* findUpdoStyle(int style) {
    return style >= 1 && style <= kUpdoCount ? &kStyles[style - 1] : nullptr;
}
