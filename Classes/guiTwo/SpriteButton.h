#pragma once

#include "Classes/mycode/Prelude.h"

#include <optional>
#include <string>

/// What `MySpritel` and `MySprite` share: all but how they answer a press.
class SpriteButton : public Sprite {
public:
    /// Made from `[] {}`, `[](Node* sender) {}` or `[](SpriteButton* sender) {}`.
    using Click = Slot<SpriteButton*>;

    /// Shows an image file, or a frame of a loaded sheet.
    bool init(const std::string& file);
    void initFrameName(const std::string& name);
    /// Sets the click and enables the button.
    void initWithCallback(Click click);

    void setCallback(Click click) { m_clickCallback = std::move(click); }
    /// From now on the press is the click.
    void setCalledBegin() { m_calledBegin = true; }
    /// Clicks, when enabled.
    void activate();

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    /// Showing enables the button, and hiding disables it.
    void setVisible(bool visible) override;
    bool isVisibleInScene() const { return shown(); }
    void setSwallTouchs(bool swallows);

    /// The size of the touchable area, relative to the picture's.
    float getResponseScale() const { return m_responseScale; }
    void setResponseScale(float scale) { m_responseScale = scale; }
    /// The box in the parent's space, unscaled.
    Rect rect() const;

    void setScale(float scale) override;
    /// Scales without changing the scale that counts as set.
    void changeScale(float scale) { Sprite::setScale(scale); }

    bool isSelected() const { return m_selected; }
    void selected() { m_selected = true; }
    void unselected() { m_selected = false; }
    bool getEndablePlayDefaultSound() const { return m_playDefaultSoundFlag; }
    void setEndablePlayDefaultSound(bool on) { m_playDefaultSoundFlag = on; }
    bool getEndableChangeColor() const { return m_changeColorFlag; }
    void setEndableChangeColor(bool on) { m_changeColorFlag = on; }

protected:
    SpriteButton(Frame frame, Click click);

    float lastSetScale() const { return m_lastSetScale; }

    virtual void showPressed() = 0;
    virtual void showAtRest() = 0;

    virtual bool onTouchBegan(const Touch& touch);
    virtual void onTouchMoved(const Touch& /*touch*/) {}
    /// After the look is restored and before the click.
    virtual void onLifted(const Touch& /*touch*/) {}

private:
    void onTouchEnded(const Touch& touch);
    bool isHit(const Touch& touch) const;

    Click m_clickCallback;
    std::optional<ListenerId> m_listener;
    float m_responseScale = 1;
    float m_lastSetScale = 1;
    bool m_enabled = true;
    bool m_calledBegin = false;
    bool m_selected = false;
    bool m_playDefaultSoundFlag = true;
    bool m_changeColorFlag = true;
};
