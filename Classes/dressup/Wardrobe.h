#pragma once

#include "Classes/photo/WornOutfit.h"
#include "Classes/shop/Currency.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

/// Each tab has an item panel and an unlock list.
enum class WardrobeTab { Hairstyles, Faces, Garments, Footwear, Extras };

inline constexpr std::array kWardrobeTabs{WardrobeTab::Hairstyles, WardrobeTab::Faces, WardrobeTab::Garments,
                                          WardrobeTab::Footwear, WardrobeTab::Extras};

constexpr std::size_t indexOf(WardrobeTab tab) {
    return static_cast<std::size_t>(tab);
}

/// Something that the model can be given.
struct WardrobeItem {
    WardrobeTab tab;
    /// In the tab's unlock list.
    int position;
    /// Nothing for a hairstyle or a face.
    std::optional<PieceKind> kind;
    /// The piece's code, or the number of the hairstyle or the face.
    int code;
    Price price;
    std::string icon;
    /// The node name of the tick that marks the worn item of this sort.
    const char* markName;
};

/// In the order of the tab's unlock list.
std::vector<WardrobeItem> itemsOf(WardrobeTab tab);

std::optional<WardrobeItem> findPiece(PieceKind kind, int code);

/// The outfit that the new player's calendar gives away, a piece a day. It is never for sale.
class NewcomerSet final {
public:
    static constexpr int kSet = 16;
    /// Only the first variant is ever given.
    static constexpr int kGiftCode = pieceCode(kSet, 1);

    /// taozsXin: as far as the player has come through the calendar.
    static NewcomerSet taozsXin();

    bool gives(const WardrobeItem& item) const;
    bool hides(const WardrobeItem& item) const;

private:
    /// For each kind, how many variants of its piece are still hidden.
    std::array<int, kPieceKinds.size()> m_newcomerCounts{};
};
