/*
 * Braids a customer's hair pieces and undoes it again. A braided piece stays in place at opacity
 * 0, while a second CHair under the same CRole shows the braid. The file of the next braid travels
 * through the name of the customer's hidden template: updatePixelDataBz writes it and
 * updatePixelDataBzShow reads it. Undoing hands the braid's cut and colours back to the piece
 * before the braid is removed.
 */
#include "Classes/customer/CHair.h"

#include "Classes/customer/CRole.h"
#include "Classes/mycode/Tools.h"

#include <algorithm>

namespace {

/// From the body's centre to where a braid of each level hangs on the plain side.
constexpr std::array<Vec2, 3> kBraidOffsets{{{-78, 410}, {-110, 215}, {45, 30}}};

/// A side braid and a top braid share their fills, which stay as long as either needs them.
bool sharesItsFills(const CHair& braid, const CRole& customer) {
    // The braid itself is still among the customer's braids when this is asked, so it is skipped;
    // otherwise it would count as its own partner.
    const CRole::FillKind kind = CRole::fillKindOf(braid.wornPosition());
    return std::ranges::any_of(customer.braids(), [&](const CHair* other) {
        return other != &braid && CRole::fillKindOf(other->wornPosition()) == kind;
    });
}

} // namespace

// Null without a parent or when the parent is no CRole, so callers test the result before using
// it.
CRole* CHair::customer() const {
    return dynamic_cast<CRole*>(parent());
}

void CHair::setBzLength(int level, bool apply) {
    m_bzLength = level;
    if (apply)
        updatePixelDataBz();
}

int CHair::clipSlot() const {
    // A level takes two slots, plain side first: kMinBraidLevel gives 0 and 1, the next level 2
    // and 3.
    return 2 * (m_bzLength - kMinBraidLevel) + (onMirroredSide() ? 1 : 0);
}

CHair* CHair::getBianZiForHair() const {
    return customer() ? customer()->braidAt(m_hairPos) : nullptr;
}

std::string CHair::getStringForBianzi() const {
    return braidFile(cut(), m_bzLength);
}

Node* CHair::braidTemplate() const {
    return customer() ? customer()->childWithTag(CRole::kBraidTemplateTag) : nullptr;
}

void CHair::updatePixelDataBz() {
    if (Node* next = braidTemplate())
        next->setName(getStringForBianzi());
}

void CHair::updatePixelDataBzShow(bool braid) {
    if (!braid)
        unbraid();
    else if (const Node* next = braidTemplate())
        setShowImageForBianzi(next->name(), true, 1);
}

void CHair::setShowImageForBianzi(const std::string& file, bool recolour, float scale) {
    if (m_hairPos == HairPosBraid) {
        showBraid(*this, file, recolour, scale);
        return;
    }
    CRole* role = customer();
    if (!role)
        return;
    setOpacity(0);
    if (CHair* braid = getBianZiForHair()) {
        braid->showBraid(*this, file, recolour, scale);
        return;
    }
    // Reached only when the piece has no braid yet, so the fills are added here and not when an
    // existing braid changes its file.
    CHair* braid = makeBraidPiece(*role, file);
    braid->setScale(scale);
    setBianZiPos(braid, scale);
    m_isBianzi = true;
    role->addBuBianzi(CRole::fillKindOf(m_hairPos), true, braid, 0, scale);
}

void CHair::showBraid(const CHair& source, const std::string& file, bool recolour, float scale) {
    changeFile(file);
    // The kept pixels must belong to the new file before recolor runs, because dyeing starts from
    // them.
    setImageDate(file);
    setScale(scale);
    source.setBianZiPos(this, scale);
    if (recolour)
        recolor(source.m_hairColor, source.m_gradientColor);
}

CHair* CHair::makeBraidPiece(CRole& customer, const std::string& file) const {
    CHair* braid = customer.add(createZx(file, false));
    braid->m_hairPos = HairPosBraid;
    // The tag carries the position: HairPosLeft is 1, so its braid gets 501.
    braid->setTag(braidTag(wornPosition()));
    braid->storeCutAndColors(look());
    braid->storeLayerAndLevel(look());
    braid->updateAfter(true);
    return braid;
}

void CHair::setBianZiPos(CHair* braidPiece, float scale) const {
    if (customer() && m_hairPos != HairPosUpdo) {
        // When the source is itself a braid, the side comes from the piece being placed, but the
        // level still comes from the source.
        const CHair* sideGiver = m_hairPos == HairPosBraid ? braidPiece : this;
        braidPiece->hangAsBraid(sideGiver->onMirroredSide(), m_bzLength, uiScaleX() * scale);
    }
}

void CHair::hangAsBraid(bool mirroredSide, int level, float xScale) {
    // The range test guards the table index; a level outside it leaves the position alone, yet the
    // piece is still anchored and mirrored. With both scales 1, the first level hangs 78 left of
    // the body's centre, or 78 right when mirrored, and 410 above it.
    if (customer() && level >= kMinBraidLevel && level <= kMaxBraidLevel) {
        const Vec2 factors(mirroredSide ? -xScale : xScale, uiScaleY());
        setPosition(customer()->getRoleBody()->position() + kBraidOffsets[level - kMinBraidLevel] * factors);
    }
    hangByInnerCorner(mirroredSide);
}

void CHair::unbraid() {
    CRole* role = customer();
    const EHairPos position = wornPosition();
    CHair* piece = role && m_hairPos == HairPosBraid ? role->pieceAt(position) : nullptr;
    if (!piece)
        return;
    piece->setOpacity(kOpaqueHair);
    // The cut goes back first, because setHairPartIndex then redraws the piece with the file that
    // this cut calls for.
    piece->storeCutAndColors(look());
    piece->m_isBianzi = false;
    piece->setHairPartIndex(m_hairPart, true, true);

    if (!sharesItsFills(*this, *role))
        role->addBuBianzi(CRole::fillKindOf(position), false, nullptr, tag(), 1);
    // The hair list holds plain pointers, so the braid is handed over while it still exists.
    // Nothing may use this piece after remove().
    role->cleanAllHairs(this);
    remove();
}

void CHair::setHairLengthBianzi(int length) {
    // Stored first, because the file name is built from the cut.
    m_hairLength = length;
    setShowImageForBianzi(getStringForBianzi(), true, 1);
}

void CHair::setIsShaoForBianzi(bool thinned) {
    m_isShao = thinned;
    setShowImageForBianzi(getStringForBianzi(), true, 1);
}

void CHair::setHairTypeForBianzi(int type, float scale) {
    m_hairType = type;
    setShowImageForBianzi(getStringForBianzi(), true, scale);
}

void CHair::setBianziOpacity(int opacity) {
    setOpacity(opacity);
    CRole* role = customer();
    if (!role)
        return;
    // Comes after setOpacity, since the clip depends on whether a braid shows. For the fills, 1
    // and 255 both count as visible.
    role->refreshClip(clipSlot(), m_bzLength);
    if (!sharesItsFills(*this, *role))
        role->addBuBianziForOpacity(CRole::fillKindOf(wornPosition()), opacity != 0);
}

void CHair::setShowImageForBu(EHairPos position, const std::string& file, bool recolour, const CHair* source) {
    changeFile(file);
    if (!source && customer())
        source = customer()->pieceAt(position);
    if (recolour && source)
        recolor(source->m_hairColor, source->m_gradientColor);
}
