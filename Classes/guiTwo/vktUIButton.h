#pragma once

#include "Classes/mycode/Prelude.h"

#include <string>

/// A button with one face at rest and one while pressed, centred on the node's origin.
class vktUIButton final : public Node {
public:
    /// A null pressed image stands for the normal one; the titles are optional.
    static vktUIButton* create(const char* normalImage, const char* pressedImage = nullptr,
                               const char* normalTitleImage = nullptr, const char* pressedTitleImage = nullptr);
    /// Null unless both nodes are given.
    static vktUIButton* create(Node* normalNode, Node* pressedNode);
    static vktUIButton* create(Node* normalNode, Node* pressedNode, const std::string& title);
    static vktUIButton* create(Rgba normalColor, Rgba pressedColor, Size size, const std::string& title);
    static vktUIButton* createWithFntTitle(const char* normalImage, const char* pressedImage, const std::string& title,
                                           const std::string& fontName);
    vktUIButton(Node& normalNode, Node& pressedNode);

    /// The click sound of all these buttons; none until it is set.
    static void setTouchMusic(std::string name) { m_touchMusic = std::move(name); }
    void setPlayClickSound(bool plays) { m_playClickSound = plays; }

    /// The callback receives the button.
    const Callback& getEndTouchCallback() const { return m_endTouchCallback; }
    void setEndTouchCallback(Callback callback) { m_endTouchCallback = std::move(callback); }
    void setTouchEndCallback(Callback callback) { setEndTouchCallback(std::move(callback)); }

    void setEnable(bool enabled) { m_control->setEnabled(enabled); }
    void setZoomOnTouchDown(bool zooms) { m_control->setZoomsOnPress(zooms); }

    // Each is null unless the title is of that kind.
    Sprite* getNormalTitle() const { return dynamic_cast<Sprite*>(m_normalTitle); }
    Sprite* getDownTitle() const { return dynamic_cast<Sprite*>(m_pressedTitle); }
    Label* getNormalTitleLabel() const { return dynamic_cast<Label*>(m_normalTitle); }
    Label* getDownTitleLabel() const { return dynamic_cast<Label*>(m_pressedTitle); }

private:
    static inline std::string m_touchMusic;

    void init(Node& normalNode, Node& pressedNode);
    void onLeaveStage() override;
    void click();

    Button* m_control = nullptr;
    Node* m_normalTitle = nullptr;
    Node* m_pressedTitle = nullptr;
    Callback m_endTouchCallback;
    bool m_playClickSound = true;
};
