/*
 * Builds a customer as a stack of child sprites and turns her into the dress-up model on request.
 * The constructor makes the parts in drawing order and places several of them relative to earlier
 * ones. The six hair pieces and the updo overlays start at opacity 0, so at first the unwashed
 * hair is what shows. Later work on the six goes through pieces(), which leaves out the unwashed
 * hair, the overlays and the braids.
 */
#include "Classes/customer/CRole.h"

#include "Classes/customer/FacePart.h"
#include "Classes/mycode/Tools.h"
#include "Classes/progress/CGlobalData.h"

#include <algorithm>

namespace {

// The body shares the lowest layer with the back hair and the first overlay, so there the order of
// creation decides what covers what.
constexpr int kBehindFaceZ = 0;
constexpr int kFaceZ = 8;
constexpr int kBeforeFaceZ = 9;

constexpr float kModelHeadScale = 0.4f;
constexpr int kFirstTopLength = 2;

Vec2 onCenterLine(float y) {
    return {0.5f * windowSize().width, y};
}

Vec2 above(const Node& node, float distance) {
    return node.position() + Vec2(0, distance * uiScaleY());
}

} // namespace

CRole::CRole() : m_lianIndex(CGlobalData::getInstance().m_lianIndex) {
    // The order matters: of two parts with the same z, the later one is in front.
    m_hairBack = addPiece(CHair::HairPosBack, kHairLayerBelow, kMinHairLength, kBehindFaceZ);
    // Replaces the corner anchor that addPiece has just set, so that the back hair hangs centred
    // under the parting.
    m_hairBack->setAnchor({0.5f, 1});
    m_hairBackRight = addPiece(CHair::HairPosBackRight, kHairLayerBelow, kMinHairLength, kBehindFaceZ);
    addBody();
    m_zaoXing1 = addOverlay(1, kBehindFaceZ);
    m_roleLian = add(vkt_CreateSprite(getZuiImage(FacePart::kFace)), kFaceZ);
    // Needs the body in place: with uiScaleY 1 the body is at 445 and the face at 585.
    m_roleLian->setPosition(above(*m_roleBody, 140));
    m_hairLeft = addPiece(CHair::HairPosLeft, kHairLayerMiddle, kMinHairLength, kBeforeFaceZ);
    m_hairRight = addPiece(CHair::HairPosRight, kHairLayerMiddle, kMinHairLength, kBeforeFaceZ);
    // Made between the side and the top pieces, so it covers the former and lies under the latter;
    // overlay 2 follows and covers both.
    m_zaoXing3 = addOverlay(3, kBeforeFaceZ);
    m_hairTopLeft = addPiece(CHair::HairPosTopLeft, kHairLayerTop, kFirstTopLength, kBeforeFaceZ);
    m_hairTopRight = addPiece(CHair::HairPosTopRight, kHairLayerTop, kFirstTopLength, kBeforeFaceZ);
    m_zaoXing2 = addOverlay(2, kBeforeFaceZ);
    addUnwashedHair();
    rebuildHairList();
    addFaceParts();
}

// Runs before the Node base is destroyed, so the body can still be asked for its name.
CRole::~CRole() {
    vkt_RemoveTexture(m_roleBody->name(), true);
    for (int part = FacePart::kPupils; part <= FacePart::kWorriedBrows; ++part)
        vkt_RemoveTexture(getZuiImage(part), true);
}

Vec2 CRole::partingPosition() {
    return onCenterLine(865 * uiScaleY());
}

// Only the 25 is scaled: uiScaleY 1 gives a height of 615, and 2 gives 590.
Vec2 CRole::overlayPosition() {
    return onCenterLine(640 - 25 * uiScaleY());
}

float CRole::modelPartingDrop() {
    return 29 * uiScaleY() + 25;
}

// The position has to be set before onMirroredSide is asked, because the side depends on it.
CHair* CRole::addPiece(CHair::EHairPos position, int layer, int length, int z) {
    CHair* piece = add(CHair::create(layer, length, false), z);
    piece->setHairPos(position);
    piece->setPosition(partingPosition());
    piece->hangByInnerCorner(piece->onMirroredSide());
    piece->setOpacity(0);
    return piece;
}

CHair* CRole::addOverlay(int tag, int z) {
    CHair* overlay = add(CHair::createZx(std::string(kEmptyUpdoImage), true), z);
    overlay->setHairPos(CHair::HairPosUpdo);
    overlay->setPosition(overlayPosition());
    overlay->setTag(tag);
    overlay->setOpacity(0);
    return overlay;
}

void CRole::addBody() {
    m_roleBody = add(vkt_CreateSprite(getZuiImage(FacePart::kBody)), kBehindFaceZ);
    m_roleBody->setPosition(onCenterLine(445 * uiScaleY()));

    // The starting file gives updatePixelDataBzShow a name to read even before updatePixelDataBz
    // has run.
    m_bianziTemplate = add(vkt_CreateSprite("hair2/Z_A1_below_a_bz1_1.png"), kBehindFaceZ);
    m_bianziTemplate->setPosition(above(*m_roleBody, 30) + Vec2(-45, 0));
    m_bianziTemplate->setTag(kBraidTemplateTag);
    m_bianziTemplate->setVisible(false);
}

// This hair keeps the default HairPosBack, but pieceAt does not find it, because it is not one of
// pieces(). The dirt is its child and so moves with it.
void CRole::addUnwashedHair() {
    m_zangTouFa = add(CHair::create(kHairLayerTop, kMinHairLength, false), kBeforeFaceZ);
    m_zangTouFa->setShowImage("hair1/Aa.png", true);
    m_zangTouFa->setPosition(above(*m_hairBack, 90));
    m_zangTouFa->setAnchor({0.5f, 1});

    Sprite* dirt = m_zangTouFa->add(vkt_CreateSprite("hair1/Aa_2.png"), kBeforeFaceZ);
    dirt->setTag(kDirtTag);
    vkt_ToNodeCenter(dirt, m_zangTouFa);
}

// The pointers are null until the constructor has made the pieces, so neither this list nor
// pieceAt is of use before then.
std::array<CHair*, kHairPieceCount> CRole::pieces() const {
    return {m_hairBack, m_hairBackRight, m_hairLeft, m_hairRight, m_hairTopLeft, m_hairTopRight};
}

CHair* CRole::pieceAt(CHair::EHairPos position) const {
    // Held in a local because `found` points into it.
    const auto all = pieces();
    const auto* const found = std::ranges::find(all, position, &CHair::getHairPos);
    return found != all.end() ? *found : nullptr;
}

// Call it once: overlays and hair are moved from where they are now, so a second call would shift
// them again. With uiScaleY 1 the overlays go from 615 to 710 and the parting from 865 to 811.
void CRole::setMote() {
    m_roleBody->setFrame(vkt_GetSpriteFrame(kModelBody));
    m_roleLian->setScale(kModelHeadScale);
    m_roleLian->setPosition(above(*m_roleBody, 253));
    m_zangTouFa->setVisible(false);

    const Vec2 center = above(*m_zaoXing1, 70) + Vec2(0, 25);
    for (CHair* overlay : overlays()) {
        overlay->setPosition(center);
        overlay->setScale(kModelHeadScale);
    }
    // Read before the loop, whose first step already moves m_hairBack.
    const Vec2 parting = m_hairBack->position() - Vec2(0, modelPartingDrop());
    for (CHair* piece : pieces()) {
        piece->setPosition(parting);
        piece->setScale(kModelHeadScale);
        piece->setOpacity(kOpaqueHair);
    }
}

void CRole::onEnterForeground() {
    for (CHair* piece : pieces())
        piece->onEnterForeground();
    m_zangTouFa->onEnterForeground();
}

void CRole::clearHairData() {
    for (CHair* piece : pieces())
        piece->clearImageData();
    // The unwashed hair's texture is given up only once she no longer shows it, either hidden or
    // faded to 0.
    const bool washed = !m_zangTouFa->visible() || m_zangTouFa->opacity() == 0;
    if (const TexturePtr& unwashed = m_zangTouFa->frame().texture; unwashed && washed)
        unwashed->discard();
}

CRole* addFramedCustomer(Node& parent, Vec2 position, float scale, int z) {
    CRole* customer = parent.add(CRole::create(), z);
    // The anchor is a fraction of this size. Her parts are laid out around half the window's
    // width, so a size of that width makes `position` her middle.
    customer->setSize({windowSize().width, kDesignSize.height});
    customer->setAnchor({0.5f, 0.5f});
    customer->setPosition(position);
    customer->setScale(scale);
    return customer;
}
