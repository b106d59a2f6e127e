#pragma once

#include "Classes/guiTwo/vktUIDialog.h"
#include "Classes/shop/Currency.h"

/// By this tag a scene finds a dialog that its home button should close first.
inline constexpr int kShopDialogTag = 99;

/// Base of the currency dialogs: a panel with a close button.
class ShopDialog : public vktUIDialog {
public:
    /// Shows the dialog over another one, whose mask already darkens the screen. Null is the running scene.
    void showOverDialog(Node* parent = nullptr);

protected:
    /// `offset` is from the window's centre; `closeAt` is in fractions of the panel.
    explicit ShopDialog(const char* panelPicture, Vec2 offset = {0, 0}, Vec2 closeAt = {0.935f, 0.835f});

    Node& panel() const { return *m_panel; }
    /// The point of the panel at this offset from its centre.
    Vec2 onPanel(float x, float y) const;
    Sprite* addPicture(const std::string& picture, float x, float y);
    /// The click receives the button.
    void addCaptionedButton(const char* picture, const char* caption, Vec2 offset, Callback onClick);

    virtual void onCloseButton() { hide(); }

private:
    Node* m_panel = nullptr;
};
