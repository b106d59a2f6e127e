/*
 * Builds the panel shared by the currency dialogs and gives subclasses helpers that place pictures
 * and buttons on it by their offset from its centre.
 */
#include "Classes/shop/ShopDialog.h"

#include "Classes/guiTwo/MySpritel.h"
#include "Classes/mycode/Tools.h"
#include "Classes/shop/CloseButton.h"

ShopDialog::ShopDialog(const char* panelPicture, Vec2 offset, Vec2 closeAt) {
    initWithBackground("");
    setTag(kShopDialogTag);
    m_panel = addQuietButton(this, panelPicture, windowCenter() + offset);
    m_panel->setName("mDi");
    addCloseButton(*m_panel, closeAt, [this] { onCloseButton(); });
}

void ShopDialog::showOverDialog(Node* parent) {
    constexpr int kFaintMask = 10;
    show(parent);
    setOpacity(kFaintMask);
}

// On a panel of 600 by 400, the offset {-135, -135} gives {165, 65}.
Vec2 ShopDialog::onPanel(float x, float y) const {
    return perVec2Center(m_panel) + Vec2(x, y);
}

Sprite* ShopDialog::addPicture(const std::string& picture, float x, float y) {
    return addSprite(m_panel, picture, onPanel(x, y));
}

void ShopDialog::addCaptionedButton(const char* picture, const char* caption, Vec2 offset, Callback onClick) {
    // The caption is a child of the button, so it follows the button.
    addCentered(addButton(m_panel, picture, onPanel(offset.x, offset.y), std::move(onClick)),
                vkt_CreateSprite(caption));
}
