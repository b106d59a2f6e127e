#pragma once

#include "Classes/progress/RoleAttribute.h"

#include <array>
#include <string_view>

inline constexpr int kUpdoCount = 14;

/// What an overlay shows when the updo has no use for it.
inline constexpr std::string_view kEmptyUpdoImage = "zaoxing/_1.png";

/// An updo is up to three overlays, and a choice of the hair pieces that stay in sight.
struct UpdoStyle {
    std::array<int, kHairPieceCount> pieceOpacities;
    std::string_view backImage;   ///< overlay 1, behind the face
    std::string_view middleImage; ///< overlay 3, between the side and the top pieces
    std::string_view frontImage;  ///< overlay 2
};

/// Style 1 to kUpdoCount; null for any other number.
const UpdoStyle* findUpdoStyle(int style);
