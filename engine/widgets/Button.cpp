/*
 * Stacks the state nodes on one spot and shows the one that the enabled and highlighted flags
 * select. A touch that begins inside turns the highlight on, moving out and back in switches it,
 * and lifting calls the click callback only if the button is still touched, enabled and shown.
 */
#include "engine/widgets/Button.h"

namespace engine {
namespace {

constexpr float kPressedZoom = 1.1f;

} // namespace

Button::Button(Node* normal, Node* pressed, Node* disabled)
    : m_normal(normal), m_pressed(pressed ? pressed : normal), m_disabled(disabled ? disabled : normal) {
    Node::setSize(normal->size());
    Node::setAnchor({0.5f, 0.5f});
    for (Node* state : {m_normal, m_pressed, m_disabled}) {
        state->setHonoursAnchor(true);
        state->setAnchor({0.5f, 0.5f});
        state->setPosition(size().center());
        add(state);
    }
    showState();

    const auto follow = [this](const Touch& touch) {
        setHighlighted(m_enabled && shown() && contains(touch.location));
        return m_highlighted;
    };
    listen({.began = [this, follow](const Touch& touch) { return contains(touch.location) && follow(touch); },
            .moved = follow,
            .ended =
                [this, follow](const Touch& touch) {
                    // The outcome is kept before the highlight is cleared, so the callback already
                    // finds the button released.
                    const bool clicked = follow(touch);
                    setHighlighted(false);
                    if (clicked)
                        m_clickCallback(this);
                },
            .cancelled = [this](const Touch&) { setHighlighted(false); }});
}

void Button::setEnabled(bool enabled) {
    m_enabled = enabled;
    // Disabling in the middle of a press also drops the highlight, so a later enable does not show
    // the pressed node.
    setHighlighted(false);
}

void Button::setHighlighted(bool highlighted) {
    m_highlighted = highlighted;
    showState();
}

Node* Button::face() const {
    return !m_enabled ? m_disabled : m_highlighted ? m_pressed : m_normal;
}

void Button::showState() {
    for (Node* state : {m_normal, m_pressed, m_disabled})
        state->setVisible(state == face());
    // When the pressed node is also the normal one, the scale of 1 restores it after the press.
    if (m_zoomsOnPress)
        m_pressed->setScale(m_highlighted ? kPressedZoom : 1);
}

} // namespace engine
