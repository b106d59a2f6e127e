#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Notifications.h"
#include "engine/core/Object.h"
#include "engine/core/Timers.h"
#include "engine/input/Listeners.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Renderer;
struct Listener;

/// Whether removing a node cancels the actions and timers of its subtree, or only pauses them.
enum class Cleanup { No, Yes };

/// An element of the scene graph. Make one with `make<T>(...)`; its parent holds it.
/// A child's origin is the lower-left corner of its parent's box. Opacity and tint do not pass down.
class Node : public Object {
public:
    Node();
    ~Node() override;

    // Placement

    Vec2 position() const { return m_position; }
    void setPosition(Vec2 position);
    virtual void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    void setX(float x) { setPosition(Vec2(x, m_position.y)); }
    void setY(float y) { setPosition(Vec2(m_position.x, y)); }

    /// The content box, before scaling.
    Size size() const { return m_size; }
    virtual void setSize(Size size);
    float width() const { return m_size.width; }
    float height() const { return m_size.height; }

    /// The fractions of the box that sit at `position` and about which the node turns and scales.
    Vec2 anchor() const { return m_anchor; }
    virtual void setAnchor(Vec2 anchor);
    /// Layers and scenes are placed by their lower-left corner until this is set.
    void setHonoursAnchor(bool honours);
    bool honoursAnchor() const { return m_honoursAnchor; }

    float scale() const { return m_scale.x; }
    Vec2 scaleXY() const { return m_scale; }
    /// Actions scale through `setScaleXY`, so an override sees only what is set by hand.
    virtual void setScale(float scale) { setScaleXY({scale, scale}); }
    void setScaleXY(Vec2 scale);

    /// Degrees, clockwise.
    float rotation() const { return m_rotation; }
    void setRotation(float degrees);

    const Transform& toParent() const;
    Transform toWindow() const;
    Vec2 localToWindow(Vec2 local) const { return apply(toWindow(), local); }
    Vec2 windowToLocal(Vec2 location) const;
    /// The upright box around the node in its parent's space, and in the window's.
    Rect bounds() const { return apply(toParent(), Rect({0, 0}, m_size)); }
    Rect windowBounds() const { return apply(toWindow(), Rect({0, 0}, m_size)); }
    /// Whether a window location, such as a touch's, lies in the content box.
    bool contains(Vec2 location) const { return Rect({0, 0}, m_size).contains(windowToLocal(location)); }

    // Looks

    bool visible() const { return m_visible; }
    virtual void setVisible(bool visible) { m_visible = visible; }
    /// Visible, and so is every ancestor.
    bool shown() const;
    int opacity() const { return m_opacity; }
    virtual void setOpacity(int opacity);
    Rgb tint() const { return m_tint; }
    virtual void setTint(Rgb tint) { m_tint = tint; }

    // Identity

    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    template <class T = Object>
    T* userObject() const {
        return dynamic_cast<T*>(m_userObject.get());
    }
    void setUserObject(Object* object) { m_userObject = object; }
    /// The file or frame, and the text, that the node shows: for scripts and tests.
    virtual std::string picture() const { return {}; }
    virtual std::string text() const { return {}; }

    // Tree

    /// Adds a child at its own z, or at `z`, and returns it. Null is skipped; a child of another node moves here.
    template <class T>
    T* add(T* child) {
        return child ? add(child, child->z()) : nullptr;
    }
    template <class T>
    T* add(T* child, int z) {
        container()->attach(child, z);
        return child;
    }
    /// Detaches this node from its parent at once.
    void remove(Cleanup cleanup = Cleanup::Yes);
    /// Each removes the first match, if there is one.
    void removeChild(std::string_view name);
    void removeChildWithTag(int tag);
    void removeChildren();

    Node* parent() const { return m_parent; }
    /// In drawing order. Copy it before a loop that adds or removes.
    const std::vector<Ref<Node>>& children() const { return m_children; }
    /// The first direct child with that name or tag; null when there is none or it is not a `T`.
    template <class T = Node>
    T* child(std::string_view name) const {
        return dynamic_cast<T*>(findChild(name));
    }
    template <class T = Node>
    T* childWithTag(int tag) const {
        return dynamic_cast<T*>(findChild(tag));
    }
    bool isDescendantOf(const Node& ancestor) const;

    int z() const { return m_z; }
    void setZ(int z);

    // Time. Actions and timers run only while the node is on stage and not paused, and end with it.

    void run(const Action& action, int tag = kNoTag) { m_actions.run(*this, action, tag); }
    void stopAction(int tag) { m_actions.stop(tag); }
    void stopActions() { m_actions.stopAll(); }
    bool isRunning(int tag) const { return m_actions.has(tag); }
    bool hasActions() const { return !m_actions.empty(); }
    Timers& timers() { return m_timers; }
    /// This node only. Entering the stage ends a pause.
    void setPaused(bool paused);

    // Input. Listeners stay through leaving and entering, and are asked only while the node is on stage.

    ListenerId listen(TouchListener listener);
    ListenerId listenToAllTouches(MultiTouchListener listener);
    ListenerId listenToKeys(KeyListener listener);
    void removeListener(ListenerId id);
    void removeListeners();
    bool listensToTouches() const;
    /// False where an ancestor clips this node away.
    bool reachable(Vec2 location) const;

    /// For the node's life, also off stage.
    void observe(std::string notification, std::function<void()> observer);

    // Stage

    bool onStage() const { return m_onStage; }
    /// Runs whenever the node leaves the stage, also with its whole scene.
    void setLeaveCallback(Callback callback) { m_leaveCallback = std::move(callback); }

    /// Draws the subtree, given where this node's own space lies.
    void render(Renderer& renderer, const Transform& toTarget);

protected:
    // The hooks are empty here: an override need not call them.

    /// After the children have entered; again when a scene pushed on top is popped.
    virtual void onEnterStage() {}
    /// After the whole scene has entered and the change of scene is complete.
    virtual void onSceneShown() {}
    /// Before the children leave, while the scene is still whole; also when a scene is pushed on top.
    virtual void onLeaveStage() {}

    virtual void draw(Renderer& /*renderer*/, const Transform& /*toTarget*/) {}
    /// True takes the wheel's turn.
    virtual bool onWheel(Vec2 /*location*/, float /*notches*/) { return false; }

    /// Tint and opacity together.
    Rgba color() const { return withAlpha(m_tint, m_opacity); }
    /// Descendants are drawn, and take touches, only inside this node's box.
    void setClips(bool clips) { m_clips = clips; }
    /// From now on `add`, lookup and removal of children act on this child.
    void setContainer(Node* container) { m_container = container; }

private:
    friend class Director;
    friend class Input;

    Node* container() { return m_container ? m_container : this; }
    const Node* container() const { return m_container ? m_container : this; }
    void attach(Node* child, int z);
    void insertInOrder(Node* child);
    Node* findChild(std::string_view name) const;
    Node* findChild(int tag) const;
    ListenerId addListener(std::shared_ptr<Listener> listener);
    void enterStage();
    void announceSceneShown();
    void leaveStage();
    void cleanUp();

    Vec2 m_position{0, 0};
    Vec2 m_anchor{0, 0};
    Vec2 m_scale{1, 1};
    Size m_size;
    float m_rotation = 0;
    mutable std::optional<Transform> m_toParent;
    int m_z = 0;
    int m_tag = kNoTag;
    Rgb m_tint = kWhite;
    std::uint8_t m_opacity = 255;
    bool m_visible = true;
    bool m_honoursAnchor = true;
    bool m_clips = false;
    bool m_onStage = false;
    bool m_leaving = false;
    bool m_announced = false;
    std::string m_name;

    Node* m_parent = nullptr;
    Node* m_container = nullptr;
    std::vector<Ref<Node>> m_children;
    Ref<Object> m_userObject;
    ActionList m_actions;
    Timers m_timers;
    std::vector<std::shared_ptr<Listener>> m_listeners;
    std::vector<Subscription> m_subscriptions;
    Callback m_leaveCallback;
};

} // namespace engine
