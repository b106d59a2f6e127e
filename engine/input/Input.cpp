/*
 * Carries touches, keys and wheel turns to the handlers of the nodes on stage. Listeners are
 * gathered as a snapshot, topmost first, because a handler may change the scene, remove listeners
 * or call back into Input while the list is being walked; each claim is therefore checked again
 * just before its handler is called. touchDown settles who claims a finger and keeps the answer in
 * m_fingers, where touchMove, touchUp and takeOver find it by the finger's id. Touches that nobody
 * swallowed go on to the multi-touch listeners.
 */
#include "engine/input/Input.h"

#include "engine/input/Listener.h"
#include "engine/scene/Director.h"

#include <algorithm>

namespace engine {
namespace {

// Reverse drawing order, which relies on children() being sorted by rising z. Children with z of
// -1, 0 and 2 give 2, 0, the node itself and then -1; among equals the later child comes first.
void collectTopmostFirst(Node& node, std::vector<Node*>& nodes) {
    const auto& children = node.children();
    auto child = children.rbegin();
    for (; child != children.rend() && (*child)->z() >= 0; ++child)
        collectTopmostFirst(**child, nodes);
    nodes.push_back(&node);
    for (; child != children.rend(); ++child)
        collectTopmostFirst(**child, nodes);
}

std::vector<Node*> nodesTopmostFirst() {
    std::vector<Node*> nodes;
    // The overlay lies above the scene, so its nodes are asked first.
    collectTopmostFirst(director().overlay(), nodes);
    if (Scene* scene = director().runningScene())
        collectTopmostFirst(*scene, nodes);
    return nodes;
}

template <class Handler, class Event>
void tell(const Handler& handler, const Event& event) {
    if (handler)
        handler(event);
}

} // namespace

Input& input() {
    static Input instance;
    return instance;
}

// The shared listener stays alive for as long as the claim does, even if its node drops it; the
// node is only held weakly and may be gone by the time the claim is used.
std::vector<Input::Claim> Input::listenersOnStage() {
    std::vector<Claim> found;
    for (Node* node : nodesTopmostFirst())
        for (const auto& listener : node->m_listeners)
            found.push_back({node, listener});
    return found;
}

bool Input::active(const Claim& claim) {
    return claim.node && claim.node->onStage() && !claim.listener->removed;
}

void Input::touchDown(int id, Vec2 location) {
    if (!m_enabled)
        return;
    // An id that is still down has missed its lift. Ending the old touch first keeps its claimants
    // from staying pressed.
    touchUp(id, location);

    Finger finger{{id, location, location, location}, {}};
    const Node* swallower = nullptr;
    for (const Claim& candidate : listenersOnStage()) {
        const auto* listener = candidate.listener->as<TouchListener>();
        if (!listener || !listener->began || !active(candidate))
            continue;
        // Once the touch is swallowed, only a watching ancestor of the swallower is still asked.
        // So a scroll view can claim a touch that a button inside it has already swallowed, while
        // a sibling below the button hears nothing.
        if (swallower && !(listener->watchesDescendants && swallower->isDescendantOf(*candidate.node)))
            continue;
        // The order matters: `began` may press its node, so it is called only where the touch can
        // reach that node.
        if (!candidate.node->reachable(location) || !listener->began(finger.touch))
            continue;
        finger.claims.push_back(candidate);
        // A watching ancestor that swallows too becomes the new swallower, and from then on only
        // its own ancestors are considered.
        if (listener->swallows)
            swallower = candidate.node;
    }
    finger.swallowed = swallower != nullptr;
    m_fingers[id] = finger;
    if (!finger.swallowed)
        tellAllAtOnce(finger.touch, Phase::Began);
}

void Input::touchMove(int id, Vec2 location) {
    const auto found = m_fingers.find(id);
    if (found == m_fingers.end())
        return;
    found->second.touch.previous = std::exchange(found->second.touch.location, location);

    // A copy, for a handler may end the touch or take it over.
    const Finger finger = found->second;
    for (const Claim& claim : finger.claims) {
        // Looked up afresh for each claim: an earlier handler may have ended the touch, or called
        // takeOver and so struck this claim from the stored finger.
        const auto now = m_fingers.find(id);
        if (now != m_fingers.end() && active(claim) &&
            std::ranges::count(now->second.claims, claim.listener, &Claim::listener) > 0)
            tell(claim.listener->as<TouchListener>()->moved, finger.touch);
    }
    if (!finger.swallowed)
        tellAllAtOnce(finger.touch, Phase::Moved);
}

void Input::touchUp(int id, Vec2 location) {
    // Taken out of the map before any handler runs, so a handler that asks for the same finger
    // finds it gone and cannot end it twice.
    auto entry = m_fingers.extract(id);
    if (!entry)
        return;
    Finger& finger = entry.mapped();
    finger.touch.previous = std::exchange(finger.touch.location, location);
    for (const Claim& claim : finger.claims)
        if (active(claim))
            tell(claim.listener->as<TouchListener>()->ended, finger.touch);
        else if (claim.node && !claim.listener->removed) // Off stage, and must not come back still pressed.
            tell(claim.listener->as<TouchListener>()->cancelled, finger.touch);
    if (!finger.swallowed)
        tellAllAtOnce(finger.touch, Phase::Ended);
}

void Input::liftAll() {
    // Starts from the front each time, because touchUp removes the entry and its handlers may
    // change the map, which would spoil an iterator.
    while (!m_fingers.empty()) {
        const Touch touch = m_fingers.begin()->second.touch;
        touchUp(touch.id, touch.location);
    }
}

void Input::takeOver(int id, const Node& node) {
    const auto found = m_fingers.find(id);
    if (found == m_fingers.end())
        return;
    const Finger finger = found->second;
    const auto loses = [&node](const Claim& claim) { return claim.node.get() != &node; };
    // The losers are struck out before they are told, so a touchMove that is still going through
    // its claims skips them. The copy above still lists them for the loop below.
    std::erase_if(found->second.claims, loses);
    for (const Claim& claim : finger.claims)
        if (loses(claim) && active(claim))
            tell(claim.listener->as<TouchListener>()->cancelled, finger.touch);
}

void Input::tellAllAtOnce(const Touch& touch, Phase phase) {
    const std::vector touches{touch};
    for (const Claim& candidate : listenersOnStage()) {
        const auto* listener = candidate.listener->as<MultiTouchListener>();
        if (listener && active(candidate))
            tell(phase == Phase::Began   ? listener->began
                 : phase == Phase::Moved ? listener->moved
                                         : listener->ended,
                 touches);
    }
}

void Input::tellKey(Key key, bool pressed) const {
    if (!m_enabled)
        return;
    // On the scene every key listener hears the key, for keys are not claimed as touches are.
    for (const Claim& candidate : listenersOnStage()) {
        const auto* listener = candidate.listener->as<KeyListener>();
        if (!listener || !active(candidate))
            continue;
        // Whatever the host shows above the game keeps the keys to itself.
        const bool onOverlay = candidate.node->isDescendantOf(director().overlay());
        // `onOverlay` is worked out before this call, since the handler may destroy the node.
        tell(pressed ? listener->pressed : listener->released, key);
        if (onOverlay)
            return;
    }
}

void Input::keyDown(Key key) {
    tellKey(key, true);
}

void Input::keyUp(Key key) {
    tellKey(key, false);
}

void Input::wheel(Vec2 location, float notches) {
    if (!m_enabled)
        return;
    // Asking a listener would press it, so whatever could swallow a touch here is taken to cover what lies below.
    const auto covers = [location](const Claim& candidate) {
        const auto* listener = candidate.listener->as<TouchListener>();
        const Node& node = *candidate.node;
        return listener && listener->swallows && node.shown() && node.contains(location) && node.reachable(location);
    };
    const std::vector<Claim> candidates = listenersOnStage();
    const auto topmost = std::ranges::find_if(candidates, covers);
    if (topmost == candidates.end())
        return;
    // The wheel goes to the covering node first and then up through its parents until one makes
    // use of it, so a button passes it on to the list around it.
    for (Node* node = topmost->node; node; node = node->parent())
        if (node->onWheel(location, notches))
            return;
}

void Input::setEnabled(bool enabled) {
    // Lifted while input still counts as enabled, so the handlers of these last lifts see
    // enabled() as true.
    if (!enabled)
        liftAll();
    m_enabled = enabled;
}

void Input::reset() {
    m_fingers.clear();
    m_enabled = true;
}

} // namespace engine
