#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Node;

/// One performance of an action on a node.
struct ActionRun {
    Node* node = nullptr;
    bool stopped = false;
};

/// Something that a node does over time. It is a shared, unchanging recipe: keep it, copy it and run it on any
/// number of nodes. The functions of `act` make them; the default one is empty and ends at once.
class Action {
public:
    /// Takes a slice of time. Once finished it answers with what is left of the slice.
    using Stepper = std::function<std::optional<float>(float seconds)>;
    using Starter = std::function<Stepper(ActionRun&)>;

    Action() = default;
    explicit Action(Starter starter) : m_starter(std::make_shared<const Starter>(std::move(starter))) {}

    Stepper start(ActionRun& run) const;
    explicit operator bool() const { return m_starter != nullptr; }

private:
    std::shared_ptr<const Starter> m_starter;
};

inline constexpr int kNoTag = -1;

/// The actions running on one node.
class ActionList {
public:
    ActionList() = default;
    ActionList(const ActionList&) = delete;
    ActionList& operator=(const ActionList&) = delete;
    ~ActionList() { stopAll(); }

    void run(Node& node, const Action& action, int tag);
    void stop(int tag);
    void stopAll();
    bool has(int tag) const;
    bool empty() const { return m_running.empty(); }
    void setPaused(bool paused) { m_paused = paused; }

    /// Advances the actions of every node, oldest first. Those started meanwhile wait for the next step.
    static void stepAll(float seconds);
    static void stopEverywhere();
    /// Lets go of the ended actions. Not from inside one.
    static void sweep();

private:
    struct Running;
    static std::vector<std::shared_ptr<Running>>& all();

    std::vector<std::shared_ptr<Running>> m_running;
    bool m_paused = false;
};

} // namespace engine
