#pragma once

#include "Classes/mycode/Prelude.h"
#include "Classes/progress/RoleAttribute.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

/// A braid starts further down with each level. The salon only makes the first.
inline constexpr int kMinBraidLevel = 2;
inline constexpr int kMaxBraidLevel = 4;

inline constexpr int kClipKindCount = 9;
inline constexpr int kClipSlotCount = 6;

/// One number for each place of a hair clip: the plain and the mirrored side of each braid level.
using ClipSlots = std::array<int, kClipSlotCount>;

struct PieceLook {
    int length = kMinHairLength;
    bool thinned = false;
    int type = kHairTypeNatural;
    Rgb color = kWhite;
    Rgb gradient = kWhite;
    int braided = 0; ///< anything but 0 marks the piece as braided; only 1 builds its braid
    int layer = kHairLayerBelow;
    int braidLevel = kMinBraidLevel;

    bool operator==(const PieceLook&) const = default;
};

/// A whole look, as it is stored: 86 numbers joined by "/". Older, shorter records are still read.
struct HairstyleRecord {
    std::array<PieceLook, kHairPieceCount> pieces;
    int accessory = 0; ///< list index, 0 for none
    int updo = 0;
    Rgb updoColor = kWhite;
    Rgb updoGradient = kWhite;
    ClipSlots clips{};

    /// Nothing when the text is too short to be a look. Values that no hair can have are replaced by sane ones.
    static std::optional<HairstyleRecord> parse(std::string_view text);
    /// The built-in look 0 to 6; any other number gives look 0.
    static HairstyleRecord preset(int number);

    std::string toText() const;

    bool operator==(const HairstyleRecord&) const = default;
};

/// The store's key of a finished look. Slot 0 holds the latest.
std::string finishedLookKey(int slot = 0);
/// The store's key of a hairstyle that the player saved.
std::string savedHairstyleKey(int slot);
