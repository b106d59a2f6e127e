#pragma once

#include "engine/core/Geometry.h"

#include <functional>
#include <vector>

namespace engine {

/// One finger, in design pixels of the window. A value: it can be stored.
struct Touch {
    int id = 0;
    Vec2 location{0, 0};
    Vec2 previous{0, 0};
    Vec2 start{0, 0};

    Vec2 delta() const { return location - previous; }
};

/// Asked about one touch at a time, topmost node first, hidden nodes too. Only `began` is needed.
struct TouchListener {
    /// True claims the touch: its moves and its end come here too.
    std::function<bool(const Touch&)> began{};
    std::function<void(const Touch&)> moved{};
    std::function<void(const Touch&)> ended{};
    /// Instead of `ended`, when a scroll view takes the touch over: undo the pressed look and do not click.
    std::function<void(const Touch&)> cancelled{};
    /// A claimed touch is offered to nobody below.
    bool swallows = true;
    /// Asked even when one of the node's descendants has swallowed the touch.
    bool watchesDescendants = false;
};

/// Told of every touch that nobody swallowed.
struct MultiTouchListener {
    std::function<void(const std::vector<Touch>&)> began{};
    std::function<void(const std::vector<Touch>&)> moved{};
    std::function<void(const std::vector<Touch>&)> ended{};
};

enum class Key { Back = 6, Menu = 18 };

struct KeyListener {
    std::function<void(Key)> pressed{};
    std::function<void(Key)> released{};
};

using ListenerId = int;

} // namespace engine
