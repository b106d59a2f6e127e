#pragma once

#include "Classes/guiTwo/vktUISpriteEx.h"

#include <string>

/// Two touchable sprites at the node's origin, of which a click swaps the one that shows. It starts unchecked.
class vktUICheckBox final : public Node {
public:
    static vktUICheckBox* create();
    static vktUICheckBox* create(const std::string& uncheckedImage, const std::string& checkedImage);
    static vktUICheckBox* createWithString(const std::string& uncheckedText, const std::string& checkedText);
    static vktUICheckBox* createWithNode(Node* uncheckedNode, Node* checkedNode);
    vktUICheckBox(vktUISpriteEx* unchecked, vktUISpriteEx* checked);

    bool isChecked() const { return m_checkedSprite->visible(); }
    /// Runs no callback.
    void setChecked(bool checked);

    /// Receives the box after each click.
    const Callback& getEndTouchCallback() const { return m_endTouchCallback; }
    void setEndTouchCallback(Callback callback) { m_endTouchCallback = std::move(callback); }

    /// Makes the unchecked box easier to hit.
    void setTouchApped(vktUISpriteEx::TouchPad pad) { m_uncheckedSprite->setTouchPad(pad); }
    void updateImage(const std::string& uncheckedImage, const std::string& checkedImage);
    void setFlippedX(bool flipped);

private:
    void initWithNode(vktUISpriteEx* unchecked, vktUISpriteEx* checked);
    void toggle();

    vktUISpriteEx* m_uncheckedSprite = nullptr;
    vktUISpriteEx* m_checkedSprite = nullptr;
    Callback m_endTouchCallback;
};
