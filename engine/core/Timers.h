#pragma once

#include "engine/core/Slot.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Made from `[] {}` or `[](float seconds) {}`, which receives the time that passed.
using TimerCallback = Slot<float>;

/// The named timers of one owner; they end with it. Every node has one, and any other class may.
/// Setting a name again makes no second timer: a repeating one keeps its phase, a one-shot starts over.
class Timers {
public:
    Timers() = default;
    Timers(const Timers&) = delete;
    Timers& operator=(const Timers&) = delete;
    ~Timers() { cancelAll(); }

    void everyFrame(std::string name, TimerCallback callback) { every(std::move(name), 0, std::move(callback)); }
    void every(std::string name, float interval, TimerCallback callback);
    void after(std::string name, float delay, TimerCallback callback);
    void cancel(std::string_view name);
    void cancelAll();
    bool has(std::string_view name) const;
    void setPaused(bool paused) { m_paused = paused; }

    /// Advances the timers of every owner, oldest first. Those set meanwhile wait for the next step.
    static void stepAll(float seconds);
    /// Lets go of the ended timers. Not from inside one.
    static void sweep();

private:
    struct Timer;
    static std::vector<std::shared_ptr<Timer>>& all();
    Timer* find(std::string_view name) const;
    void set(std::string name, float interval, bool repeats, TimerCallback callback);

    std::vector<std::shared_ptr<Timer>> m_timers;
    bool m_paused = false;
};

} // namespace engine
