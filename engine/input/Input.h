#pragma once

#include "engine/core/Object.h"
#include "engine/input/Listeners.h"

#include <map>
#include <memory>

namespace engine {

class Node;
struct Listener;

/// Hands touches, keys and the wheel to the listeners of the nodes on stage. Locations are design pixels.
class Input final {
public:
    void touchDown(int id, Vec2 location);
    void touchMove(int id, Vec2 location);
    void touchUp(int id, Vec2 location);
    /// Ends every touch as a lift where it is.
    void liftAll();
    void keyDown(Key key);
    void keyUp(Key key);
    /// Positive notches scroll towards the top.
    void wheel(Vec2 location, float notches);

    /// Switching off lifts the touches that are down.
    void setEnabled(bool enabled);
    bool enabled() const { return m_enabled; }

    /// Cancels the touch for all its claimants but `node`.
    void takeOver(int id, const Node& node);
    /// Forgets the touches that are down, telling nobody.
    void reset();

private:
    struct Claim {
        Weak<Node> node;
        std::shared_ptr<Listener> listener;
    };
    struct Finger {
        Touch touch;
        std::vector<Claim> claims;
        bool swallowed = false;
    };
    enum class Phase { Began, Moved, Ended };

    static std::vector<Claim> listenersOnStage();
    static bool active(const Claim& claim);
    static void tellAllAtOnce(const Touch& touch, Phase phase);
    void tellKey(Key key, bool pressed) const;

    std::map<int, Finger> m_fingers;
    bool m_enabled = true;
};

Input& input();

} // namespace engine
