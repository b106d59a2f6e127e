#pragma once

#include <optional>

namespace engine {

/// The C library's sequence, 0 to 2^31 - 1, on a state of its own that no other library disturbs.
int nextRandom();
void seedRandom(unsigned seed);

/// The second source: uniform, both ends included.
int randomBetween(int low, int high);

/// Makes both sources repeatable; a later `seedRandom` is mixed with this seed.
void fixRandom(std::optional<unsigned> seed);

} // namespace engine
