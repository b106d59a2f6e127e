/*
 * Assembles a dialog from a background, one or two buttons and a title. The factories construct
 * the box first, because the buttons' handlers are bound to it, and then let `initWithNode` lay
 * the buttons out on the background. The button pictures come from static arrays, which the
 * factories read while they build. A click hides the box and then calls the callback of its side.
 */
#include "Classes/guiTwo/vktUIMessageBox.h"

#include "Classes/guiTwo/vktUIButton.h"
#include "Classes/mycode/Tools.h"

namespace {

constexpr float kFontSize = 25;
constexpr float kButtonScale = 1.3f;

const char* nullWhenEmpty(const std::string& image) {
    return image.empty() ? nullptr : image.c_str();
}

} // namespace

void vktUIMessageBox::setLeftButtonStateImageWithEvent(ButtonImage state, std::string image) {
    m_leftImages.at(static_cast<std::size_t>(state)) = std::move(image);
}

void vktUIMessageBox::setRightButtonStateImageWithEvent(ButtonImage state, std::string image) {
    m_rightImages.at(static_cast<std::size_t>(state)) = std::move(image);
}

vktUIMessageBox* vktUIMessageBox::createWithOneButton(const char* backgroundImage, float width, float height) {
    auto* box = make<vktUIMessageBox>(backgroundImage, width, height);
    box->initWithNode({box->createButton(m_leftImages, &vktUIMessageBox::onLeftBtnClicked)});
    return box;
}

vktUIMessageBox* vktUIMessageBox::createWithTwoButtons(const char* backgroundImage, float width, float height) {
    auto* box = make<vktUIMessageBox>(backgroundImage, width, height);
    box->initWithNode({box->createButton(m_leftImages, &vktUIMessageBox::onLeftBtnClicked),
                       box->createButton(m_rightImages, &vktUIMessageBox::onRightBtnClicked)});
    return box;
}

vktUIMessageBox::vktUIMessageBox(const char* backgroundImage, float width, float height) {
    // Without its picture the box still needs something to hold its buttons.
    if (!initWithBackground(backgroundImage ? backgroundImage : m_defaultBackground))
        initWithBackground("");
    // Both sides have to be given: a width of 400 with a height of `kNaturalSize` changes neither.
    if (width != kNaturalSize && height != kNaturalSize)
        setBackgroundSize(width, height);

    auto& settings = vktUiGlobalData::getInstance();
    settings.fontColor = kWhite;
    settings.fontSize = kFontSize;
}

void vktUIMessageBox::initWithNode(const std::vector<Node*>& buttons) {
    const auto count = static_cast<float>(buttons.size());
    int index = 0;
    for (Node* button : buttons) {
        // One button sits at 0.5 of the width, two at 0.25 and 0.75. From three on, each keeps the
        // place it came with and gets only the shift below.
        if (count <= 2)
            button->setPosition(perVec2((static_cast<float>(index) + 0.5f) / count, 0.25f, getBackground()));
        button->setY(button->position().y + m_btnSpaceY);
        button->setTag(index++);
        // The order of adding decides what `getBtn` takes for left and right: index 0 is left,
        // index 1 is right.
        m_buttons.push_back(getBackground()->add(button));
    }
}

void vktUIMessageBox::setTitle(Node* title) {
    // Checked before the old title is removed, so a null leaves the box as it was.
    if (!title) {
        logError("a message box needs a title");
        return;
    }
    if (m_titleNode)
        m_titleNode->remove();
    if (auto* label = dynamic_cast<TextLabel*>(title)) {
        label->setBox({getBackground()->width() * 0.9f, 0});
        label->setAlignment(Align::Center, Align::Center);
    }
    title->setAnchor({0.5f, 0.5f});
    title->setScale(1);
    title->setPosition(perVec2(0.5f, 0.67f, getBackground()) + Vec2(0, m_titleSpaceY));
    m_titleNode = getBackground()->add(title);
}

void vktUIMessageBox::setTitle(const std::string& text) {
    setTitle(vkt_CreateLabel(text));
}

Node* vktUIMessageBox::getBtn(bool left) const {
    const std::size_t index = left ? 0 : 1;
    return index < m_buttons.size() ? m_buttons[index] : nullptr;
}

Node* vktUIMessageBox::createButton(const ButtonImages& images, void (vktUIMessageBox::*onClicked)()) {
    // The names are bound by position, so their order must match `ButtonImage`. An empty name is
    // passed on as null, except for the normal picture, which goes through as it is.
    const auto& [normal, pressed, normalTitle, pressedTitle] = images;
    vktUIButton* button = vktUIButton::create(normal.c_str(), nullWhenEmpty(pressed), nullWhenEmpty(normalTitle),
                                              nullWhenEmpty(pressedTitle));
    button->setScale(kButtonScale);
    // The handler holds a raw pointer to the box, so the button must not outlive it.
    button->setEndTouchCallback([this, onClicked] { (this->*onClicked)(); });
    return button;
}

void vktUIMessageBox::scaleButton(bool left, float scale) const {
    if (Node* button = getBtn(left))
        button->setScale(scale);
}

void vktUIMessageBox::onLeftBtnClicked() {
    hide();
    m_leftCallback(this);
}

void vktUIMessageBox::onRightBtnClicked() {
    hide();
    m_rightCallback(this);
}

// No callback is set, so a click on the button does no more than close the box.
void vktShowMessageBox(const std::string& text) {
    vktUIMessageBox* box = vktUIMessageBox::createWithOneButton("lb_piece05.png", 400, 420);
    box->setTitle(text);
    box->show();
}
