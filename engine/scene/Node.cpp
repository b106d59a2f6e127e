/*
 * Keeps a node's place, listeners and drawing in the scene graph. The placement setters drop the
 * cached `m_toParent`; `toParent` rebuilds it when next asked, and `toWindow` multiplies these up
 * to the root, which `windowToLocal` inverts. `render` works downwards, handing each child its
 * parent's transform times its own. Code that changes a placement field directly must reset the
 * cache as well.
 */
#include "engine/scene/Node.h"

#include "engine/input/Listener.h"
#include "engine/render/Renderer.h"

#include <glm/matrix.hpp>

#include <algorithm>

namespace engine {

Node::Node() {
    setPaused(true);
}

Node::~Node() {
    // Children that something else still holds outlive this node and must not point back at it.
    for (const auto& child : m_children)
        child->m_parent = nullptr;
}

void Node::setPosition(Vec2 position) {
    m_position = position;
    m_toParent.reset();
}

void Node::setSize(Size size) {
    m_size = size;
    m_toParent.reset();
}

void Node::setAnchor(Vec2 anchor) {
    m_anchor = anchor;
    m_toParent.reset();
}

void Node::setHonoursAnchor(bool honours) {
    m_honoursAnchor = honours;
    m_toParent.reset();
}

void Node::setScaleXY(Vec2 scale) {
    m_scale = scale;
    m_toParent.reset();
}

void Node::setRotation(float degrees) {
    m_rotation = degrees;
    m_toParent.reset();
}

const Transform& Node::toParent() const {
    if (!m_toParent) {
        const Vec2 pivot = m_size.at(m_anchor.x, m_anchor.y);
        // Without its anchor, a node is shifted by the pivot: at (0, 0), 100 by 50 with a central
        // anchor, it is placed at (50, 25). Unscaled, its corner then lies at (0, 0), yet it still
        // turns about its centre.
        m_toParent = placement(m_honoursAnchor ? m_position : m_position + pivot, m_scale, m_rotation, pivot);
    }
    return *m_toParent;
}

Transform Node::toWindow() const {
    return m_parent ? m_parent->toWindow() * toParent() : toParent();
}

Vec2 Node::windowToLocal(Vec2 location) const {
    // A node scaled to nothing has no inverse; every location is then far outside it.
    constexpr float kFarAway = -1e6f;
    constexpr float kSmallestArea = 1e-8f;
    const Transform transform = toWindow();
    // The determinant is an area factor: a scale of 0.00005 on both axes gives 2.5e-9, which
    // counts as nothing.
    if (std::abs(glm::determinant(transform)) < kSmallestArea)
        return {kFarAway, kFarAway};
    return apply(glm::inverse(transform), location);
}

bool Node::shown() const {
    return m_visible && (!m_parent || m_parent->shown());
}

void Node::setOpacity(int opacity) {
    // Clamped before narrowing, or 256 would wrap to 0.
    m_opacity = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255));
}

void Node::setPaused(bool paused) {
    // Off stage both stay paused whatever is asked, so `setPaused(false)` starts nothing there.
    m_actions.setPaused(paused || !m_onStage);
    m_timers.setPaused(paused || !m_onStage);
}

ListenerId Node::addListener(std::shared_ptr<Listener> listener) {
    static ListenerId lastId = 0;
    listener->id = ++lastId;
    m_listeners.push_back(std::move(listener));
    return lastId;
}

ListenerId Node::listen(TouchListener listener) {
    return addListener(std::make_shared<Listener>(Listener{std::move(listener)}));
}

ListenerId Node::listenToAllTouches(MultiTouchListener listener) {
    return addListener(std::make_shared<Listener>(Listener{std::move(listener)}));
}

ListenerId Node::listenToKeys(KeyListener listener) {
    return addListener(std::make_shared<Listener>(Listener{std::move(listener)}));
}

void Node::removeListener(ListenerId id) {
    for (const auto& listener : m_listeners)
        listener->removed = listener->id == id;
    std::erase_if(m_listeners, [](const auto& listener) { return listener->removed; });
}

void Node::removeListeners() {
    // The flag sits on the shared listener, so whoever still holds the pointer can see that it was
    // removed.
    for (const auto& listener : std::exchange(m_listeners, {}))
        listener->removed = true;
}

bool Node::listensToTouches() const {
    return std::ranges::any_of(m_listeners, [](const auto& listener) { return !listener->template as<KeyListener>(); });
}

bool Node::reachable(Vec2 location) const {
    // Starts at the parent, as a node's own clip limits only its descendants.
    for (const Node* ancestor = m_parent; ancestor; ancestor = ancestor->m_parent)
        if (ancestor->m_clips && !ancestor->contains(location))
            return false;
    return true;
}

void Node::observe(std::string notification, std::function<void()> observer) {
    m_subscriptions.push_back(subscribe(std::move(notification), guarded(this, std::move(observer))));
}

void Node::render(Renderer& renderer, const Transform& toTarget) {
    const auto renderChild = [&](Node& child) {
        if (child.m_visible)
            child.render(renderer, toTarget * child.toParent());
    };

    if (m_clips)
        renderer.pushClip(apply(toTarget, Rect({0, 0}, m_size)));
    // Relies on children being in order of z: negative ones go behind the node's own drawing, the
    // rest in front. Adding or removing children meanwhile would invalidate the iterator.
    auto child = m_children.begin();
    for (; child != m_children.end() && (*child)->m_z < 0; ++child)
        renderChild(**child);
    // An opacity of 0 skips only this node's own drawing, not its children.
    if (m_opacity > 0)
        draw(renderer, toTarget);
    for (; child != m_children.end(); ++child)
        renderChild(**child);
    if (m_clips)
        renderer.popClip();
}

} // namespace engine
