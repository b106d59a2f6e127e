#pragma once

#include "Classes/guiTwo/vktUIDialog.h"

#include <array>
#include <string>
#include <vector>

/// A dialog with a title and one or two buttons, whose pictures all boxes share and which must be set first.
class vktUIMessageBox final : public vktUIDialog {
public:
    enum class ButtonImage { Normal, Pressed, NormalTitle, PressedTitle };

    /// As a width or height: the background keeps the size of its picture.
    static constexpr float kNaturalSize = -1;

    static void setLeftButtonStateImageWithEvent(ButtonImage state, std::string image);
    static void setRightButtonStateImageWithEvent(ButtonImage state, std::string image);
    static void setMessageBoxBackground(std::string image) { m_defaultBackground = std::move(image); }

    // A null image stands for the shared background.
    static vktUIMessageBox* createWithOneButton(const char* backgroundImage, float width, float height);
    static vktUIMessageBox* createWithTwoButtons(const char* backgroundImage, float width, float height);
    /// The kit has no text input, so there is no such box.
    static vktUIMessageBox* createWithInputBox(const std::string& /*text*/, int /*length*/) { return nullptr; }
    /// From now on every new label of the UI settings is white and of size 25.
    vktUIMessageBox(const char* backgroundImage, float width, float height);

    /// Adds the buttons, tagged in order. One or two are also put in their places.
    void initWithNode(const std::vector<Node*>& buttons);
    void initColor(Rgba color) { setColor(color); }

    void setTitle(Node* title);
    void setTitle(const std::string& text);
    Node* getTitle() const { return m_titleNode; }
    /// Null when the box has no such button.
    Node* getBtn(bool left) const;

    // Shifts for what is added afterwards.
    void setTitelSpaceY(float space) { m_titleSpaceY = space; }
    void setBtnSpaceY(float space) { m_btnSpaceY = space; }
    void setLeftBtnScale(float scale) const { scaleButton(true, scale); }
    void setRightBtnScale(float scale) const { scaleButton(false, scale); }

    // The callbacks receive the box, which is hiding by then.
    const Callback& getLeftBtnTouchCallback() const { return m_leftCallback; }
    void setLeftBtnTouchCallback(Callback callback) { m_leftCallback = std::move(callback); }
    const Callback& getRightBtnTouchCallback() const { return m_rightCallback; }
    void setRightBtnTouchCallback(Callback callback) { m_rightCallback = std::move(callback); }

private:
    using ButtonImages = std::array<std::string, 4>;

    static inline ButtonImages m_leftImages;
    static inline ButtonImages m_rightImages;
    static inline std::string m_defaultBackground;

    Node* createButton(const ButtonImages& images, void (vktUIMessageBox::*onClicked)());
    void scaleButton(bool left, float scale) const;
    void onLeftBtnClicked();
    void onRightBtnClicked();

    Callback m_leftCallback;
    Callback m_rightCallback;
    std::vector<Node*> m_buttons;
    Node* m_titleNode = nullptr;
    float m_titleSpaceY = 0;
    float m_btnSpaceY = 0;
};

/// A one-button box with this text, on the running scene.
void vktShowMessageBox(const std::string& text);
