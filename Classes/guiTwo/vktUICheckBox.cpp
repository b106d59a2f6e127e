/*
 * Builds a check box from a pair of sprites, one for each state, and keeps no separate flag: the
 * visibility of the checked sprite is the state. The factories differ only in how they make the
 * pair. A click on either sprite leads to the same toggle.
 */
#include "Classes/guiTwo/vktUICheckBox.h"

vktUICheckBox* vktUICheckBox::create() {
    return make<vktUICheckBox>(vktUISpriteEx::create(), vktUISpriteEx::create());
}

vktUICheckBox* vktUICheckBox::create(const std::string& uncheckedImage, const std::string& checkedImage) {
    return make<vktUICheckBox>(vktUISpriteEx::create(uncheckedImage), vktUISpriteEx::create(checkedImage));
}

vktUICheckBox* vktUICheckBox::createWithString(const std::string& uncheckedText, const std::string& checkedText) {
    return make<vktUICheckBox>(vktUISpriteEx::createWithString(uncheckedText),
                               vktUISpriteEx::createWithString(checkedText));
}

vktUICheckBox* vktUICheckBox::createWithNode(Node* uncheckedNode, Node* checkedNode) {
    return make<vktUICheckBox>(vktUISpriteEx::createWitNode(uncheckedNode), vktUISpriteEx::createWitNode(checkedNode));
}

vktUICheckBox::vktUICheckBox(vktUISpriteEx* unchecked, vktUISpriteEx* checked) {
    initWithNode(unchecked, checked);
}

// Both sprites must be given, as they are used without a test.
void vktUICheckBox::initWithNode(vktUISpriteEx* unchecked, vktUISpriteEx* checked) {
    m_uncheckedSprite = add(unchecked);
    m_checkedSprite = add(checked);
    Node::setSize(unchecked->size());
    // The box takes up the end-touch callback of both sprites; setting another on one of them
    // would stop it from toggling.
    for (vktUISpriteEx* sprite : {unchecked, checked})
        sprite->setEndTouchCallback([this] { toggle(); });
    // Until this call neither sprite has been hidden; it needs both members to be set.
    setChecked(false);
}

void vktUICheckBox::setChecked(bool checked) {
    m_checkedSprite->setVisible(checked);
    m_uncheckedSprite->setVisible(!checked);
}

void vktUICheckBox::updateImage(const std::string& uncheckedImage, const std::string& checkedImage) {
    m_uncheckedSprite->setNormalSpriteFrame(uncheckedImage);
    m_checkedSprite->setNormalSpriteFrame(checkedImage);
    // Measured after the new pictures are in; the checked one does not count.
    setSize(m_uncheckedSprite->size());
}

void vktUICheckBox::setFlippedX(bool flipped) {
    // Both are mirrored, so the box keeps its direction when it toggles.
    m_uncheckedSprite->setMirroredX(flipped);
    m_checkedSprite->setMirroredX(flipped);
}

void vktUICheckBox::toggle() {
    // Switched before the callback runs, so `isChecked` already gives the new state there.
    setChecked(!isChecked());
    m_endTouchCallback(this);
}
