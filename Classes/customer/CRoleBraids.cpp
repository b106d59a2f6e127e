/*
 * Adds, shows, moves and removes braids, and the fills that cover the gaps braids leave in loose
 * hair. Braids are children found by tag, while fills are kept in m_hairBianZi under the position
 * whose colour they have. A braid must already be on the role when addBuBianzi runs, which
 * restacks the braids, creates missing fills and then decides which of them show. Back fills
 * follow from which back pieces are braided, whereas side fills take the visibility passed in.
 * Fills are hidden rather than removed, so they can be recoloured and shown again.
 */
#include "Classes/customer/CRole.h"

#include "Classes/mycode/Tools.h"

namespace {

using enum CHair::EHairPos;

constexpr int kBraidZ = 7;
constexpr int kSideFillZ = 8;
constexpr int kModelBackHairZ = -2;
constexpr int kModelBodyZ = 0;
constexpr int kModelHeadZ = 8;
constexpr float kModelClipLift = 25;

// This is the order in which braids() returns them. Bringing them to the front one by one relies
// on it, and rebuildHairList reverses it for hit tests.
constexpr std::array kBraidsBackToFront{HairPosBackRight, HairPosBack,    HairPosLeft,
                                        HairPosRight,     HairPosTopLeft, HairPosTopRight};

struct Fill {
    const char* file;
    bool mirrored;
    int z;
};

/// By the position whose colour a fill has. A back fill covers the other back piece's gap, so their sides are swapped.
constexpr std::array<Fill, kHairPieceCount> kFills{{
    {"hair2/A1_below_a_01234.png", true, kBraidZ},
    {"hair2/Ad_top_5.png", false, kSideFillZ},
    {"hair2/Ad_top_5.png", true, kSideFillZ},
    {"hair2/Ad_below_5.png", false, kSideFillZ},
    {"hair2/Ad_below_5.png", true, kSideFillZ},
    {"hair2/A1_below_a_01234.png", false, kBraidZ},
}};

// Maps a gap to the positions whose fills cover it. A gap at the back takes the fill of the other
// back piece, while a braid at the left or top left brings both fills of that side.
std::vector<CHair::EHairPos> fillsOf(CRole::FillKind kind) {
    switch (kind) {
    case CRole::FillKind::Back:
        return {HairPosBackRight};
    case CRole::FillKind::BackRight:
        return {HairPosBack};
    case CRole::FillKind::PlainSide:
        return {HairPosLeft, HairPosTopLeft};
    case CRole::FillKind::MirroredSide:
        return {HairPosRight, HairPosTopRight};
    }
    return {};
}

bool isBackKind(CRole::FillKind kind) {
    return kind == CRole::FillKind::Back || kind == CRole::FillKind::BackRight;
}

/// Only a change of z makes a node the front-most of its z.
void bringToFrontOf(Node& node, int z) {
    node.setZ(z - 1);
    node.setZ(z);
}

} // namespace

CHair* CRole::braidAt(CHair::EHairPos position) const {
    return childWithTag<CHair>(braidTag(position));
}

std::vector<CHair*> CRole::braids() const {
    std::vector<CHair*> found;
    for (const CHair::EHairPos position : kBraidsBackToFront)
        if (CHair* braid = braidAt(position))
            found.push_back(braid);
    return found;
}

// The comparison relies on HairPosBackRight being the last position that has a fill. The result is
// also null for a fill not made yet.
CHair* CRole::fillAt(CHair::EHairPos position) const {
    return position <= HairPosBackRight ? m_hairBianZi[static_cast<std::size_t>(position)] : nullptr;
}

std::vector<CHair*> CRole::fills() const {
    std::vector<CHair*> made(m_hairBianZi.begin(), m_hairBianZi.end());
    std::erase(made, nullptr);
    return made;
}

CRole::FillKind CRole::fillKindOf(CHair::EHairPos position) {
    switch (position) {
    case HairPosBackRight:
        return FillKind::BackRight;
    case HairPosLeft:
    case HairPosTopLeft:
        return FillKind::PlainSide;
    case HairPosRight:
    case HairPosTopRight:
        return FillKind::MirroredSide;
    default:
        return FillKind::Back;
    }
}

// A null newBraidPiece leaves the hit list and the stacking as they are. For a back kind the
// outcome depends on which: 0 to judge by the existing braids, or the tag of a braid that is being
// undone. For a side kind it depends on visible.
void CRole::addBuBianzi(FillKind kind, bool visible, const CHair* newBraidPiece, int which, float scale) {
    if (newBraidPiece) {
        rebuildHairList();
        for (CHair* braid : braids())
            bringToFrontOf(*braid, kBraidZ);
    }
    for (const CHair::EHairPos position : fillsOf(kind))
        if (!fillAt(position))
            addFill(position, scale);
    if (isBackKind(kind))
        setBuBianziVisible(which);
    else
        addBuBianziForOpacity(kind, visible);
}

// The position is both the row in kFills and the place in m_hairBianZi, so it must be that of a
// hair piece. The fill itself gets HairPosBraid, so its place in the array is what tells fillAt
// whose colour it has.
void CRole::addFill(CHair::EHairPos position, float scale) {
    const auto index = static_cast<std::size_t>(position);
    const Fill& row = kFills[index];
    CHair* fill = add(CHair::createZx(row.file, false), row.z);
    fill->setHairPos(HairPosBraid);
    fill->setPosition(overlayPosition());
    fill->setScale(scale);
    fill->setMirroredX(row.mirrored);
    fill->setImageDate(row.file);
    fill->setShowImageForBu(position, row.file, true, nullptr);
    m_hairBianZi[index] = fill;
}

void CRole::showFill(CHair::EHairPos position, bool visible) {
    if (CHair* fill = fillAt(position))
        fill->setVisible(visible);
}

void CRole::hideBackFills() {
    showFill(HairPosBack, false);
    showFill(HairPosBackRight, false);
}

/// With both back pieces braided there is no loose hair left to fill a gap with.
void CRole::hideBackFillsIfBothShow() {
    const CHair* back = fillAt(HairPosBack);
    const CHair* backRight = fillAt(HairPosBackRight);
    if (back && backRight && back->visible() && backRight->visible())
        hideBackFills();
}

// With 0 and just HairPosBack braided, the fill of HairPosBackRight appears. With both braided and
// the tag of the HairPosBack braid, the fill of HairPosBack ends up shown. If the braid being
// undone is the only one at the back, both fills go, since no gap will be left.
void CRole::setBuBianziVisible(int which) {
    const bool backBraided = braidAt(HairPosBack) != nullptr;
    const bool backRightBraided = braidAt(HairPosBackRight) != nullptr;
    // A braid that is being undone is still there, and its piece's hair will fill the other braid's gap.
    const auto showLoosened = [&] {
        for (const CHair::EHairPos position : {HairPosBack, HairPosBackRight})
            if (which == braidTag(position))
                showFill(position, true);
    };
    if (which == 0 && backBraided)
        showFill(HairPosBackRight, true);
    if (which == 0 && backRightBraided)
        showFill(HairPosBack, true);
    showLoosened();
    hideBackFillsIfBothShow();
    // The step before may have hidden the loosened piece's fill together with the other one, so it
    // is shown once more.
    if (backBraided && backRightBraided)
        showLoosened();
    else if (which != 0 && backBraided != backRightBraided)
        hideBackFills();
}

void CRole::addBuBianziForOpacity(FillKind kind, bool visible) {
    for (const CHair::EHairPos position : fillsOf(kind))
        showFill(position, visible);
    if (isBackKind(kind))
        hideBackFillsIfBothShow();
}

void CRole::addBuBianziColor(CHair::EHairPos position, const CHair* source) {
    if (!source || isOverlay(source))
        return;
    CHair* fill = fillAt(position);
    if (fill && fill->getHairColor() != source->getHairColor())
        fill->recolor(source->getHairColor(), source->getGradientColor());
    if (CHair* piece = pieceAt(position))
        piece->setHairColor(source->getHairColor(), false, nullptr, source->getGradientColor(), true);
}

void CRole::setHairBianZi(const CRole* source) {
    for (const CHair* original : source->braids()) {
        const CHair::EHairPos position = original->wornPosition();
        CHair* braid = original->makeBraidPiece(*this, original->name());
        braid->hangAsBraid(original->onMirroredSide(), original->getBzLength(), 1);
        pieceAt(position)->setIsBianzi(true);
        // This comes last because it looks up the braids already on this role. If the source has
        // both back braids, the first shows one back fill, the second shows the other, and then
        // both are hidden.
        addBuBianzi(fillKindOf(position), true, braid, 0, 1);
    }
}

void CRole::removeFroBianzi(CRole* customer) {
    // Once the flags are cleared, setPieceOpacity reaches the pieces themselves again and not
    // their braids.
    for (CHair* piece : customer->pieces())
        piece->setIsBianzi(false);
    for (CHair* braid : customer->braids()) {
        // The braid has to leave m_hairList before it is removed, as the hit tests follow the
        // plain pointers in that list.
        customer->cleanAllHairs(braid);
        braid->remove();
    }
    for (CHair* fill : customer->fills())
        fill->setVisible(false);
    customer->removeClips();
}

void CRole::setBianziLocalZorde(CHair* piece, bool keepPositions) {
    if (!piece)
        return;
    bringToFrontOf(*piece, kModelHeadZ);
    if (!keepPositions)
        piece->setY(piece->position().y + 70 * uiScaleY() + 26);
}

/// The deeper levels hang too far from the parting for a fixed shift: their distance shrinks with the head.
void CRole::moveOntoModel(Node& part, int braidLevel, float firstLevelShift) const {
    const float y = part.position().y;
    // With the parting at 600, a part at 400 and a scale of 0.5, the distance of 200 becomes 100,
    // and a deeper part ends up 100 below the position of m_hairBack.
    const float belowParting = (partingPosition().y - y) * m_hairBack->scale();
    part.setY(braidLevel > kMinBraidLevel ? m_hairBack->position().y - belowParting : y + firstLevelShift);
}

// Among nodes whose z changes to kModelHeadZ, the later one lies in front, so the order of these
// calls is the drawing order and must be kept. Without keepPositions, parts are shifted from where
// they are now, so a second such call would shift them again.
void CRole::setBianziPosForBu(bool keepPositions) {
    m_hairBack->setZ(kModelBackHairZ);
    m_hairBackRight->setZ(kModelBackHairZ);
    m_roleBody->setZ(kModelBodyZ);
    m_zaoXing1->setZ(kModelHeadZ);
    for (CHair* fill : {fillAt(HairPosBackRight), fillAt(HairPosBack)})
        setBianziLocalZorde(fill, keepPositions);
    for (CHair* braid : braids()) {
        bringToFrontOf(*braid, kModelHeadZ);
        if (!keepPositions)
            moveOntoModel(*braid, braid->getBzLength(), -modelPartingDrop());
    }
    bringToFrontOf(*m_roleLian, kModelHeadZ);
    for (const CHair::EHairPos position : {HairPosLeft, HairPosRight, HairPosTopLeft, HairPosTopRight})
        setBianziLocalZorde(fillAt(position), keepPositions);
    for (CHair* piece : {m_hairLeft, m_hairRight, m_zaoXing3, m_hairTopLeft, m_hairTopRight, m_zaoXing2})
        piece->setZ(kModelHeadZ);
    for (int slot = 0; slot < kClipSlotCount; ++slot) {
        if (Sprite* clip = clipAt(slot)) {
            clip->setZ(kModelHeadZ);
            // Slots 0 and 1 belong to the first braid level, 2 and 3 to the next, so a clip moves
            // by the same rule as the braids it holds.
            if (!keepPositions)
                moveOntoModel(*clip, kMinBraidLevel + slot / 2, kModelClipLift);
        }
    }
}
