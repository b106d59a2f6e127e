#pragma once

#include "Classes/guiTwo/SpriteButton.h"

#include <string>

/// A silent button that turns grey while pressed, unless `setEndableChangeColor` says otherwise.
class MySprite final : public SpriteButton {
public:
    /// A leading "#" names a frame of a loaded sheet. Null for a name shorter than two characters.
    static MySprite* create(const std::string& name, Click click = {});
    MySprite(Frame frame, Click click);

    /// On, the button has exactly this scale while pressed.
    void setEnableChangeScale(bool on, float pressedScale);
    bool getEnableChangeScale() const { return m_enableChangeScale; }

private:
    void showPressed() override;
    void showAtRest() override;

    float m_pressedScale = 0.95f;
    bool m_enableChangeScale = false;
};
