#pragma once

#include "Classes/guiTwo/SpriteButton.h"

#include <string>

/// The everyday button: it grows by a tenth while pressed, and sounds when the finger lifts.
class MySpritel final : public SpriteButton {
public:
    using TouchHook = Slot<const Touch&>;

    /// A leading "#" names a frame of a loaded sheet. Null for a name shorter than two characters.
    static MySpritel* create(const std::string& name, Click click = {});
    MySpritel(Frame frame, Click click);

    // For following a drag that starts on the button. The last runs before the click.
    TouchHook touchBeganHook;
    TouchHook touchMovedHook;
    TouchHook touchEndedHook;

    /// Off, the button neither grows nor sounds.
    void setEnableChangeScale(bool on, float pressStartScale = 0.95f);
    bool getEnableChangeScale() const { return m_enableChangeScale; }

    /// Off, the button is mere decoration and touches pass through it.
    void setStarTouch(bool on) { m_starTouch = on; }
    bool getStarTouch() const { return m_starTouch; }

private:
    void showPressed() override;
    void showAtRest() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override { touchMovedHook(touch); }
    void onLifted(const Touch& touch) override;

    float m_pressStartScale = 1.2f;
    bool m_enableChangeScale = true;
    bool m_starTouch = true;
};

/// A `MySpritel`, placed and added. Never null.
MySpritel* addButton(Node* parent, const std::string& name, Vec2 position, MySpritel::Click click, int z = 0);

/// The same without growth or sound. With no click it is a panel that swallows the touches on it.
MySpritel* addQuietButton(Node* parent, const std::string& name, Vec2 position, MySpritel::Click click = {}, int z = 0);
