#pragma once

#include "art/core/Geometry.h"

#include <cstdint>
#include <iterator>
#include <random>

namespace art {

/// The same numbers on every machine, which the standard distributions do not promise.
/// Draw one number a statement: the order in which a call's arguments are evaluated varies.
class Random final {
public:
    explicit Random(int seed) : m_engine(static_cast<std::uint32_t>(seed)) {}

    double between(double low, double high) {
        return low + (high - low) * static_cast<double>(m_engine()) / 4294967296.0;
    }
    /// From -spread to spread.
    double around(double spread) { return between(-spread, spread); }
    int below(int count) { return static_cast<int>(between(0, count)); }
    bool chance(double probability) { return between(0, 1) < probability; }
    Vec in(Box box) { return {between(box.x, box.right()), between(box.y, box.bottom())}; }
    template <typename List>
    auto pick(const List& list) {
        return *std::next(std::begin(list), below(static_cast<int>(std::size(list))));
    }

private:
    std::mt19937 m_engine;
};

} // namespace art
