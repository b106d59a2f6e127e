/*
 * Runs named timers by holding each in two lists: its owner's, for lookup by name, and a global
 * one in order of creation, for stepping. Clearing a timer's `owner` ends it, but the global list
 * keeps it until `sweep`. So callbacks may set and cancel timers during `stepAll` without shifting
 * the entries it walks.
 */
#include "engine/core/Timers.h"

#include <utility>

namespace engine {
namespace {

// Sums of sixtieths fall a hair short of round intervals.
constexpr float kTolerance = 1e-4f;

} // namespace

struct Timers::Timer {
    /// Null once cancelled.
    Timers* owner = nullptr;
    std::string name;
    TimerCallback callback;
    float interval = 0;
    double elapsed = 0;
    bool repeats = false;
};

std::vector<std::shared_ptr<Timers::Timer>>& Timers::all() {
    static std::vector<std::shared_ptr<Timer>> timers;
    return timers;
}

Timers::Timer* Timers::find(std::string_view name) const {
    for (const auto& timer : m_timers)
        if (timer->name == name)
            return timer.get();
    return nullptr;
}

void Timers::set(std::string name, float interval, bool repeats, TimerCallback callback) {
    // Only repeating over repeating is updated in place, keeping `elapsed` and the place in the
    // step order. Any other mix ends the old timer and appends a new one.
    if (Timer* timer = find(name); timer && timer->repeats && repeats) {
        timer->interval = interval;
        timer->callback = std::move(callback);
        return;
    }
    cancel(name);
    m_timers.push_back(
        std::make_shared<Timer>(Timer{this, std::move(name), std::move(callback), interval, 0, repeats}));
    all().push_back(m_timers.back());
}

void Timers::every(std::string name, float interval, TimerCallback callback) {
    set(std::move(name), interval, true, std::move(callback));
}

void Timers::after(std::string name, float delay, TimerCallback callback) {
    set(std::move(name), delay, false, std::move(callback));
}

void Timers::cancel(std::string_view name) {
    if (Timer* timer = find(name)) {
        timer->owner = nullptr;
        std::erase_if(m_timers, [](const auto& each) { return !each->owner; });
    }
}

void Timers::cancelAll() {
    for (const auto& timer : std::exchange(m_timers, {}))
        timer->owner = nullptr;
}

bool Timers::has(std::string_view name) const {
    return find(name) != nullptr;
}

void Timers::stepAll(float seconds) {
    // The count is taken before the loop, so timers appended by callbacks wait. Indexing survives
    // the reallocation that such an append can cause.
    for (std::size_t i = 0, count = all().size(); i < count; ++i) {
        Timer& timer = *all()[i];
        if (!timer.owner || timer.owner->m_paused)
            continue;
        timer.elapsed += seconds;
        if (timer.elapsed + kTolerance < timer.interval)
            continue;

        // A repeating timer carries its overshoot over, so that it does not drift.
        const bool keepsPhase = timer.repeats && timer.interval > seconds;
        // With interval 0.5 and steps of 0.2, the third step reaches 0.6, passes 0.5 and keeps
        // 0.1. An interval no longer than the step passes all the elapsed time and restarts from
        // 0.
        const auto passed = keepsPhase ? timer.interval : static_cast<float>(timer.elapsed);
        timer.elapsed = keepsPhase ? timer.elapsed - timer.interval : 0;
        // Ending a one-shot before its callback lets that callback set the same name again.
        if (!timer.repeats)
            timer.owner->cancel(timer.name);
        timer.callback(passed);
    }
}

void Timers::sweep() {
    std::erase_if(all(), [](const auto& timer) { return !timer->owner; });
}

} // namespace engine
