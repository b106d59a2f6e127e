/*
 * Makes two-faced buttons from images, nodes or colours around one inner control. The titles are
 * children of the faces, so they change along with them. A click travels from the control to
 * `click`, which plays the shared sound and then runs the button's own callback.
 */
#include "Classes/guiTwo/vktUIButton.h"

#include "Classes/mycode/Tools.h"

namespace {

Node* addTitleImage(Node* face, const char* image) {
    return image ? addCentered(face, vkt_CreateSprite(image)) : nullptr;
}

/// Centres the face in a plain node of the given size.
Node* wrap(Node* face, Size size) {
    auto* wrapper = make<Node>();
    wrapper->setSize(size);
    face->setHonoursAnchor(true);
    face->setAnchor({0.5f, 0.5f});
    addCentered(wrapper, face);
    return wrapper;
}

} // namespace

vktUIButton* vktUIButton::create(const char* normalImage, const char* pressedImage, const char* normalTitleImage,
                                 const char* pressedTitleImage) {
    Sprite* normal = vkt_CreateSprite(normalImage);
    // Even with a single image two sprites are made, since each face carries its own title.
    Sprite* pressed = vkt_CreateSprite(pressedImage ? pressedImage : normalImage);
    auto* button = make<vktUIButton>(*normal, *pressed);
    button->m_normalTitle = addTitleImage(normal, normalTitleImage);
    button->m_pressedTitle = addTitleImage(pressed, pressedTitleImage);
    return button;
}

vktUIButton* vktUIButton::create(Node* normalNode, Node* pressedNode) {
    if (normalNode && pressedNode)
        return make<vktUIButton>(*normalNode, *pressedNode);
    logError("a button needs a normal and a pressed node");
    return nullptr;
}

vktUIButton* vktUIButton::create(Node* normalNode, Node* pressedNode, const std::string& title) {
    // The two-node version logs the error and returns null.
    if (!normalNode || !pressedNode)
        return create(normalNode, pressedNode);
    // Both wrappers get the normal node's size, so a pressed face of another size stays centred:
    // 180 by 70 sits in the middle of 200 by 80.
    vktUIButton* button = create(wrap(normalNode, normalNode->size()), wrap(pressedNode, normalNode->size()));
    button->m_normalTitle = addCentered(normalNode, vkt_CreateLabel(title));
    button->m_pressedTitle = addCentered(pressedNode, vkt_CreateLabel(title));
    return button;
}

vktUIButton* vktUIButton::create(Rgba normalColor, Rgba pressedColor, Size size, const std::string& title) {
    return create(make<ColorLayer>(normalColor, size), make<ColorLayer>(pressedColor, size), title);
}

vktUIButton* vktUIButton::createWithFntTitle(const char* normalImage, const char* pressedImage,
                                             const std::string& title, const std::string& fontName) {
    // The `create` below takes no font, so the name is lent through the shared setting while the
    // titles are made.
    std::string& sharedFont = vktUiGlobalData::getInstance().fontName;
    std::string usualFont = std::exchange(sharedFont, fontName);
    vktUIButton* button =
        create(vkt_CreateSprite(normalImage), vkt_CreateSprite(pressedImage ? pressedImage : normalImage), title);
    // Put back even when no button came out, or later labels would take over this font.
    sharedFont = std::move(usualFont);
    return button;
}

vktUIButton::vktUIButton(Node& normalNode, Node& pressedNode) {
    init(normalNode, pressedNode);
}

void vktUIButton::init(Node& normalNode, Node& pressedNode) {
    m_control = add(make<Button>(&normalNode, &pressedNode));
    // The normal face alone decides the size of the button.
    Node::setSize(normalNode.size());
    m_control->setZoomsOnPress(true);
    m_control->setClickCallback([this] { click(); });
}

void vktUIButton::onLeaveStage() {
    // A button taken off the stage in mid-press would otherwise still look pressed when it
    // returns.
    m_control->setHighlighted(false);
}

void vktUIButton::click() {
    // The sound needs both this button's flag and a shared name; the callback runs either way.
    if (m_playClickSound && !m_touchMusic.empty())
        vkt_PlayEffect(m_touchMusic);
    m_endTouchCallback(this);
}
