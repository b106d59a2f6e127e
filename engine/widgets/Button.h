#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shows one node for each state, centred, and clicks when a touch is lifted inside. It has the normal node's size
/// and is anchored at its centre.
class Button : public Node {
public:
    /// A state without a node of its own shows the normal one.
    explicit Button(Node* normal, Node* pressed = nullptr, Node* disabled = nullptr);

    /// The callback receives the button.
    void setClickCallback(Callback callback) { m_clickCallback = std::move(callback); }
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    bool highlighted() const { return m_highlighted; }
    void setHighlighted(bool highlighted);
    /// Grows by a tenth while pressed.
    void setZoomsOnPress(bool zooms) { m_zoomsOnPress = zooms; }
    /// The node that is showing.
    Node* face() const;

private:
    void showState();

    Node* m_normal;
    Node* m_pressed;
    Node* m_disabled;
    Callback m_clickCallback;
    bool m_enabled = true;
    bool m_highlighted = false;
    bool m_zoomsOnPress = false;
};

} // namespace engine
