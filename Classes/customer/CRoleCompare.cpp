/*
 * Copies one role's look onto another and scores how closely a player's look matches a target's.
 * Copying goes from the loose pieces to the braids, the clips, the opacities and the accessory.
 * The score is the average of the points for each feature that counts for the target.
 */
#include "Classes/customer/CRole.h"

namespace {

constexpr float kUpdoInOtherColor = 0.5f;

bool wearsSameAccessory(const CRole& player, const CRole& target) {
    const int wanted = target.getShiPinIndex();
    return player.getshiPin() ? wanted >= 1 && player.getShiPinIndex() == wanted : wanted == 0;
}

// Another style gives 0. The same style gives 1 if the colour matches and the target's gradient is
// white, otherwise 0.5.
float updoScore(const CRole& player, const CRole& target) {
    if (player.getzaoXing() != target.getzaoXing())
        return 0;
    const CHair& wanted = *target.getZaoXing1();
    const bool sameColor = player.getZaoXing1()->getHairColor() == wanted.getHairColor();
    return sameColor && wanted.getGradientColor() == kWhite ? 1 : kUpdoInOtherColor;
}

} // namespace

void CRole::copyFromRole(const CRole* source, const ClipSlots* clipNumbers, const ClipSlots* braidLevels) {
    if (!source)
        return;
    m_zaoXingNum = source->m_zaoXingNum;
    m_zangTouFa->setVisible(source->m_zangTouFa->visible());
    m_zangTouFa->setOpacity(source->m_zangTouFa->opacity());
    m_zangTouFa->childWithTag(kDirtTag)->setOpacity(source->m_zangTouFa->childWithTag(kDirtTag)->opacity());

    for (CHair* piece : pieces()) {
        piece->storeCutAndColors(source->pieceAt(piece->getHairPos())->look());
        piece->updatePixelData(true);
    }
    setHairBianZi(source);
    setFaQia(clipNumbers, braidLevels, 1);
    // Comes after setHairBianZi, because setPieceOpacity passes an opacity on to a braid only if
    // the piece is already marked as braided.
    copyPieceOpacities(*source);
    if (m_zaoXing1->opacity() == 0)
        copyOverlays(*source);
    if (source->getShiPinIndex() >= 1)
        setShiPin(source->getShiPinIndex());
}

void CRole::copyPieceOpacities(const CRole& source) {
    for (CHair* piece : pieces()) {
        const CHair::EHairPos position = piece->getHairPos();
        // A braided piece is itself transparent, so the opacity that is seen has to be read from
        // its braid.
        const CHair* braid = source.braidAt(position);
        setPieceOpacity(*piece, (braid ? braid : source.pieceAt(position))->opacity());
    }
}

void CRole::copyOverlays(const CRole& source) {
    for (std::size_t index = 0; index < overlays().size(); ++index) {
        CHair* overlay = overlays()[index];
        const CHair* original = source.overlays()[index];
        overlay->setOpacity(original->opacity());
        overlay->setHairColor(original->getHairColor(), false, nullptr, original->getGradientColor(), true);
        overlay->setHairAfter(original->getHairAfter(), true);
    }
}

float CRole::compareWithRole(const CRole* target, int /*ignored*/) const {
    if (!m_zangTouFa->visible())
        return 0;
    float points = wearsSameAccessory(*this, *target) ? 1 : 0;
    // The accessory counts in each comparison, so the divisor is at least 1. A matching accessory
    // and visible pieces scoring 1, 0.5 and 0.5 give 3 / 4 = 0.75. With the right updo in another
    // colour as well, it is 3.5 / 5 = 0.7.
    float possible = 1;
    for (const CHair* wanted : target->pieces()) {
        if (wanted->opacity() != 0) {
            points += pieceAt(wanted->getHairPos())->compareWith(wanted);
            ++possible;
        }
    }
    if (target->m_zaoXingNum != 0) {
        points += updoScore(*this, *target);
        ++possible;
    }
    return points / possible;
}
