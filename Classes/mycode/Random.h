#pragma once

#include "engine/core/Random.h"

#include <iterator>

/// From 0 to `count` - 1, by the C library's sequence; 0 when there is nothing to choose from.
inline int randomBelow(int count) {
    return count > 0 ? engine::nextRandom() % count : 0;
}

/// From 0 to 1, by the same sequence.
inline float randomFraction() {
    constexpr double kLargestDraw = 0x7fffffff;
    return static_cast<float>(engine::nextRandom() / kLargestDraw);
}

/// One element of an array or vector that is not empty.
template <class Items>
auto randomElement(const Items& items) {
    return items[randomBelow(static_cast<int>(std::size(items)))];
}
