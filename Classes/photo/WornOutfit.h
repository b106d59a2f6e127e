#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

/// The kinds of clothing. The model wears at most one piece of each.
enum class PieceKind { Garment, Socks, Shoes, Bag, Wings, Hat, HandItem, OtherHandItem };

inline constexpr std::array kPieceKinds{PieceKind::Garment,  PieceKind::Socks,        PieceKind::Shoes,
                                        PieceKind::Bag,      PieceKind::Wings,        PieceKind::Hat,
                                        PieceKind::HandItem, PieceKind::OtherHandItem};

/// A piece is known by its code: the outfit set that it belongs to and one of three colour variants.
constexpr int pieceCode(int set, int variant) {
    return set * 100 + variant;
}

constexpr int setOf(int code) {
    return code / 100;
}

constexpr int variantOf(int code) {
    return code % 100;
}

inline constexpr int kNoPiece = 0;
/// The code of the garment and of the shoes that every player owns.
inline constexpr int kStarterPiece = pieceCode(1, 1);

/// Where a kind of clothing is stored in the outfit and drawn on the model.
struct PieceLayer {
    std::size_t slot;
    const char* fileTag;
    const char* nodeName;
    float offsetX; ///< From the centre of the body.
    float offsetY;
    int z;
};

const PieceLayer& layerOf(PieceKind kind);
std::string piecePicture(PieceKind kind, int code);
std::string pieceIcon(PieceKind kind, int code);

/// What the dress-up model wears. Slots that have no meaning are stored back as they were read.
struct WornOutfit {
    static constexpr std::size_t kSlotCount = 15;
    static constexpr std::size_t kBodySlot = 3;
    static constexpr std::size_t kFaceSlot = 4;
    /// Handed to the progress model on the way to the salon.
    static constexpr std::size_t kSalonSlot = 13;

    /// An empty text gives the outfit of a new player.
    static WornOutfit parse(std::string_view text);

    int piece(PieceKind kind) const { return slots[layerOf(kind).slot]; }
    void setPiece(PieceKind kind, int code) { slots[layerOf(kind).slot] = code; }

    /// The number of the body picture; 0 leaves the body to the model.
    int body() const { return slots[kBodySlot]; }
    int face() const { return slots[kFaceSlot]; }
    /// Also picks the body whose skin goes with the face.
    void setFace(int face);

    std::array<int, kSlotCount> slots{0, 0, 0, 2, 1, 0, 0, kStarterPiece, kStarterPiece};
};
