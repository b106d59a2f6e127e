/*
 * Keeps a tree of nodes sorted by z and tells them when they go on and off the stage. Attaching
 * takes the child from its former parent, sorts it in and brings it to the state its new parent is
 * in. Entering and announcing reach the children before the node's own hook, while leaving runs
 * the node's hook first. Flags for being on stage, announced and leaving make a repeated or nested
 * call return at once.
 */
#include "engine/scene/Node.h"

#include <algorithm>

// Hooks may add and remove nodes, so the walks that run them go over a copy of the children.

namespace engine {

void Node::attach(Node* child, int z) {
    if (!child)
        return;
    child->remove(Cleanup::No);
    child->m_z = z;
    child->m_parent = this;
    insertInOrder(child);
    if (!m_onStage)
        return;
    child->enterStage();
    if (m_announced)
        child->announceSceneShown();
}

void Node::insertInOrder(Node* child) {
    // An equal z goes behind those already there: a new 0 among 0, 0, 1 lands third.
    m_children.insert(std::ranges::upper_bound(m_children, child->m_z, {}, [](const auto& each) { return each->m_z; }),
                      child);
}

void Node::remove(Cleanup cleanup) {
    Node* parent = m_parent;
    if (!parent)
        return;
    leaveStage();
    if (cleanup == Cleanup::Yes)
        cleanUp();
    // A leave hook may have removed it already.
    if (m_parent != parent)
        return;
    m_parent = nullptr;
    std::erase(parent->m_children, this);
}

void Node::removeChild(std::string_view name) {
    if (Node* found = findChild(name))
        found->remove();
}

void Node::removeChildWithTag(int tag) {
    if (Node* found = findChild(tag))
        found->remove();
}

void Node::removeChildren() {
    for (const auto& child : std::vector(container()->m_children))
        child->remove();
}

Node* Node::findChild(std::string_view name) const {
    for (const auto& child : container()->m_children)
        if (child->m_name == name)
            return child;
    return nullptr;
}

Node* Node::findChild(int tag) const {
    for (const auto& child : container()->m_children)
        if (child->m_tag == tag)
            return child;
    return nullptr;
}

bool Node::isDescendantOf(const Node& ancestor) const {
    return m_parent && (m_parent == &ancestor || m_parent->isDescendantOf(ancestor));
}

void Node::setZ(int z) {
    // An unchanged z keeps the node's place among its equals. A changed one moves it behind its
    // new equals, without running stage hooks.
    if (std::exchange(m_z, z) == z || !m_parent)
        return;
    std::erase(m_parent->m_children, this);
    m_parent->insertInOrder(this);
}

void Node::enterStage() {
    // Set before the walk, so that a child which a hook attaches meanwhile enters through attach;
    // the copy below does not hold it.
    if (std::exchange(m_onStage, true))
        return;
    setPaused(false);
    for (const auto& child : std::vector(m_children))
        if (m_onStage && child->m_parent == this)
            child->enterStage();
    if (m_onStage)
        onEnterStage();
}

void Node::announceSceneShown() {
    if (!m_onStage || std::exchange(m_announced, true))
        return;
    for (const auto& child : std::vector(m_children))
        child->announceSceneShown();
    onSceneShown();
}

void Node::leaveStage() {
    // A leave hook that removes this node comes back here with m_leaving set and returns, so the
    // inner remove detaches the node and the outer one stops.
    if (!m_onStage || std::exchange(m_leaving, true))
        return;
    onLeaveStage();
    m_leaveCallback(this);
    m_onStage = false;
    m_announced = false;
    setPaused(true);
    for (const auto& child : std::vector(m_children))
        if (child->m_parent == this)
            child->leaveStage();
    m_leaving = false;
}

void Node::cleanUp() {
    m_actions.stopAll();
    m_timers.cancelAll();
    for (const auto& child : m_children)
        child->cleanUp();
}

} // namespace engine
