/*
 * Adds a close button above a panel's content and hides it before running the callback, since the
 * callback may remove the panel and the button with it.
 */
#include "Classes/shop/CloseButton.h"

#include "Classes/guiTwo/MySpritel.h"
#include "Classes/mycode/Tools.h"

void addCloseButton(Node& panel, Vec2 fractions, Callback onClose) {
    constexpr int kAboveContent = 100;
    const auto click = [onClose = std::move(onClose)](Node* button) {
        button->setVisible(false);
        onClose();
    };
    addButton(&panel, kCloseButtonPicture, perVec2(fractions.x, fractions.y, &panel), click, kAboveContent);
}
