#pragma once

#include "engine/scene/Layer.h"

namespace engine {

enum class Axis { Horizontal, Vertical };

/// A window onto larger content, starting at its top left. `add` and the child lookups act on the content.
/// Rows keep their own listeners; a drag takes the touch from them (see `TouchListener::cancelled`).
class ScrollView : public ClipNode {
public:
    explicit ScrollView(Size size, Axis axis = Axis::Vertical);

    Node* content() const { return m_content; }
    /// Never smaller than the view. Goes back to the start.
    void setContentSize(Size size);

    Axis axis() const { return m_axis; }
    void setAxis(Axis axis);
    void setBounces(bool bounces) { m_bounces = bounces; }
    void setTouchEnabled(bool enabled) { m_touchEnabled = enabled; }

    /// How far it has scrolled from the start, from 0 to `maxOffset`.
    float offset() const { return m_offset; }
    float maxOffset() const;
    void scrollTo(float offset);
    void setScrollCallback(Callback callback) { m_scrollCallback = std::move(callback); }

protected:
    void onEnterStage() override;
    bool onWheel(Vec2 location, float notches) override;
    virtual void onScrolled() {}
    /// A touch that ended without dragging.
    virtual void onTapped(Vec2 /*location*/) {}

private:
    bool press(const Touch& touch);
    void drag(const Touch& touch);
    void lift(const Touch& touch);
    void glide(float seconds);
    void moveContent(float offset);
    float along(Vec2 from, Vec2 to) const;

    Node* m_content;
    Axis m_axis;
    Callback m_scrollCallback;
    std::optional<int> m_finger;
    float m_offset = 0;
    float m_offsetLastStep = 0;
    float m_velocity = 0;
    bool m_dragging = false;
    bool m_bounces = true;
    bool m_touchEnabled = true;
};

} // namespace engine
