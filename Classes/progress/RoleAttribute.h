#pragma once

#include <array>
#include <cstddef>

/// A look has six pieces. Their order, wherever six values stand in a row: back, back-right, left, right,
/// top-left, top-right.
inline constexpr std::size_t kHairPieceCount = 6;

inline constexpr int kHairLayerBelow = 1;
inline constexpr int kHairLayerMiddle = 2;
inline constexpr int kHairLayerTop = 3;
inline constexpr std::array<int, kHairPieceCount> kHairPieceLayers{kHairLayerBelow,  kHairLayerBelow, kHairLayerMiddle,
                                                                   kHairLayerMiddle, kHairLayerTop,   kHairLayerTop};

/// Hair types are odd: the even number after each names its thinned pictures.
inline constexpr int kHairTypeNatural = 1;
inline constexpr int kHairTypeStraight = 3;
inline constexpr int kHairTypeWavy = 5;
inline constexpr int kHairTypeCurly = 7;

inline constexpr int kMinHairLength = 1;

/// The top pieces have one length more than the others, for their shortest is the fringe.
constexpr int maxHairLength(int layer) {
    return layer == kHairLayerTop ? 5 : 4;
}

/// The accessories (ShiPin) have the list indices from 1 to this.
inline constexpr int kShiPinCount = 27;

/// The cut of one look: a customer as she walks in, or the target.
struct RoleAttribute {
    bool m_isValid = false;
    std::array<int, kHairPieceCount> m_hairLength{};
    std::array<bool, kHairPieceCount> m_isShao{}; ///< thinned
    std::array<int, kHairPieceCount> m_hairType{};
};
