#pragma once

#include "engine/input/Listeners.h"

#include <variant>

namespace engine {

/// What a node keeps of a registered listener.
struct Listener {
    std::variant<TouchListener, MultiTouchListener, KeyListener> handlers;
    ListenerId id = 0;
    bool removed = false;

    template <class Kind>
    const Kind* as() const {
        return std::get_if<Kind>(&handlers);
    }
};

} // namespace engine
