/*
 * Carries out a tool's work on a hair piece, choosing the setter for braids or for loose hair by
 * the piece's position. Cutting, thinning, growing and curling need only that piece. Dyeing and
 * braiding also need the customer, because a dye reaches the other pieces worn at the same
 * position, and a braid shares its hair clip with others on its side.
 */
#include "Classes/salon/Hairdressing.h"

#include <algorithm>

namespace {

bool isBraid(const CHair& piece) {
    return piece.getHairPos() == CHair::HairPosBraid;
}

/// The lowest braids need some length to be tied at all: as many lengths as the number of their layer.
int shortestLength(const CHair& piece) {
    if (isBraid(piece) && piece.getBzLength() == kMaxBraidLevel)
        return piece.getHairPart();
    return kMinHairLength;
}

void setLength(CHair& piece, int length) {
    if (isBraid(piece))
        piece.setHairLengthBianzi(length);
    else
        piece.setHairLength(length, true, true);
}

void braid(CRole& customer, CHair& piece) {
    // The level is set first because the clip is refreshed from it.
    piece.setBzLength(kMinBraidLevel, true);
    piece.updatePixelDataBzShow(true);
    customer.refreshClip(piece.clipSlot(), piece.getBzLength());
}

void unbraid(CRole& customer, CHair& braidPiece, ClipSlots& clipNumbers) {
    const auto alike = customer.braidsAt(braidPiece.onMirroredSide(), braidPiece.getBzLength());
    // Braids with opacity 0 are hidden but still worn. With three alike and two hidden, 3 - 2 = 1
    // is visible, so undoing that one turns the clip transparent and keeps its number; with none
    // hidden the clip and its number both go.
    const auto hidden = std::ranges::count(alike, 0, &CHair::opacity);
    if (std::ssize(alike) - hidden <= 1) {
        const int slot = braidPiece.clipSlot();
        if (hidden == 0) {
            clipNumbers.at(slot) = 0;
            customer.removeChildWithTag(kClipTagBase + slot);
        } else if (Sprite* clip = customer.clipAt(slot)) {
            // A braid under the updo still wears it.
            clip->setOpacity(0);
        }
    }
    braidPiece.updatePixelDataBzShow(false);
}

} // namespace

void cutHair(CHair& piece) {
    const int length = piece.getHairLength();
    // A braid at the last level in layer 3 stops at length 3, other hair at the minimum.
    if (length > kMinHairLength && length != shortestLength(piece))
        setLength(piece, length - 1);
}

void thinHair(CHair& piece) {
    if (piece.getIsShao())
        return;
    if (isBraid(piece))
        piece.setIsShaoForBianzi(true);
    else
        piece.setIsShao(true, true, true);
}

void growHair(CHair& piece) {
    piece.setIsShao(false, false, false);
    // At full length only the thinning is undone.
    setLength(piece, std::min(piece.getHairLength() + 1, maxHairLength(piece.getHairPart())));
}

void curlHair(CHair& piece, int type) {
    if (isBraid(piece))
        piece.setHairTypeForBianzi(type, 1);
    else
        piece.setHairType(type, true, true);
}

void dyeHair(CRole& customer, CHair& piece, Rgb color, Rgb gradient) {
    piece.recolor(color, gradient);
    const CHair::EHairPos position = piece.wornPosition();
    CHair* loose = customer.pieceAt(position);
    if (!loose)
        return;
    loose->setHairColor(color, false, nullptr, gradient, true);
    // The dyed piece may itself be the braid or the fill, and then has its colours already.
    for (CHair* twin : {customer.braidAt(position), customer.fillAt(position)})
        if (twin && twin != &piece)
            twin->recolor(color, gradient);
}

void toggleBraid(CRole& customer, CHair& piece, ClipSlots& clipNumbers) {
    if (isBraid(piece))
        unbraid(customer, piece, clipNumbers);
    else
        braid(customer, piece);
}
