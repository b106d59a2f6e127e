#pragma once

#include <functional>
#include <utility>

/// Runs a stored callback, if there is one. It runs from a copy, so it may empty or replace its own slot.
template <typename... Parameters, typename... Arguments>
void runIfSet(const std::function<void(Parameters...)>& slot, Arguments&&... arguments) {
    if (slot)
        std::function<void(Parameters...)>{slot}(std::forward<Arguments>(arguments)...);
}

/// Empties the slot and runs what it held, if anything.
inline void runOnce(std::function<void()>& slot) {
    runIfSet(std::exchange(slot, nullptr));
}
