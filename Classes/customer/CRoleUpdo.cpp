/*
 * Shows and hides an updo and the accessory. An updo consists of overlays that get the style's
 * pictures, while each hair piece takes the opacity the style gives it. Hiding it turns the
 * overlays transparent and the hair fully opaque. The hair's opacity goes through setPieceOpacity,
 * so this works for braided pieces too.
 */
#include "Classes/customer/CRole.h"

#include "Classes/mycode/Tools.h"
#include "Classes/progress/CGlobalData.h"

namespace {

constexpr int kAccessoryZ = 100;

// Empty text means no colour, and showUpdo then keeps the present colour and gradient of the
// overlays.
std::optional<Rgb> colorIfGiven(std::string_view hex) {
    return hex.empty() ? std::nullopt : std::optional(CGlobalData::createColor3B_hexStr(hex));
}

} // namespace

/// A braided piece stays transparent: its braid takes the opacity.
void CRole::setPieceOpacity(CHair& piece, int opacity) {
    if (CHair* braid = piece.getIsBianzi() ? piece.getBianZiForHair() : nullptr)
        braid->setBianziOpacity(opacity);
    else
        piece.setOpacity(opacity);
}

void CRole::showUpdo(const UpdoStyle& style, std::optional<Rgb> color) {
    // The opacities are matched to pieces() by index, so showZaoxingBc has to list its numbers in
    // that order.
    for (std::size_t piece = 0; piece < kHairPieceCount; ++piece)
        setPieceOpacity(*pieces()[piece], style.pieceOpacities[piece]);
    for (CHair* overlay : overlays()) {
        overlay->setOpacity(kOpaqueHair);
        if (color)
            overlay->setHairColor(*color, false, nullptr, kWhite, true);
    }
    m_zaoXing1->setHairAfter(std::string(style.backImage), true);
    m_zaoXing2->setHairAfter(std::string(style.frontImage), true);
    m_zaoXing3->setHairAfter(std::string(style.middleImage), true);
}

void CRole::hideUpdo() {
    for (CHair* overlay : overlays())
        overlay->setOpacity(0);
    for (CHair* piece : pieces())
        setPieceOpacity(*piece, kOpaqueHair);
}

// The number is kept even if no such style is found, and the hair then stays as it is.
void CRole::showZaoxingNum(int style, std::string_view colorHex) {
    m_zaoXingNum = style;
    if (const UpdoStyle* row = findUpdoStyle(style))
        showUpdo(*row, colorIfGiven(colorHex));
}

void CRole::showZaoxingBc(int back, int backRight, int left, int right, int topLeft, int topRight,
                          std::string_view image1, std::string_view image3, std::string_view image2,
                          std::string_view colorHex) {
    showUpdo({{back, backRight, left, right, topLeft, topRight}, image1, image3, image2}, colorIfGiven(colorHex));
}

void CRole::setShiPin(int listIndex) {
    const std::string file =
        format("icon/ps_pic_%d.png", CGlobalData::getInstance().getShiPinNumByToolIndex(listIndex));
    if (m_shiPin) {
        m_shiPin->setFrame(vkt_GetSpriteFrame(file));
    } else {
        m_shiPin = add(vkt_CreateSprite(file), kAccessoryZ);
        m_shiPin->setPosition(0.5f * windowSize().width, 750 * uiScaleY());
    }
    // The tag holds the list index and not the picture's number, because getShiPinIndex reads it
    // back, with 0 for no accessory.
    m_shiPin->setTag(listIndex);
}

void CRole::clearShiPin() {
    if (m_shiPin) {
        // This needs the sprite's name, so it comes before the removal. The pointer is cleared
        // afterwards because setShiPin and getShiPinIndex test it.
        vkt_RemoveTexture(m_shiPin->name(), true);
        m_shiPin->remove();
        m_shiPin = nullptr;
    }
}

int CRole::getShiPinIndex() const {
    return m_shiPin ? m_shiPin->tag() : 0;
}
