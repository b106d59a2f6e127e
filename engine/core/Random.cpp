/*
 * Keeps two independent generators in one object built on first use: a C library sequence that
 * callers reseed, and a Mersenne Twister for ranges.
 */
#include "engine/core/Random.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <random>

namespace engine {
namespace {

/// The size behind `rand`, so that a seed gives the same sequence as there.
constexpr std::size_t kStateBytes = 128;

struct Sources {
    // `initstate_r` needs `sequence` zeroed beforehand, which its member initialiser has done by
    // now.
    Sources() { initstate_r(1, state.data(), state.size(), &sequence); }

    alignas(std::int32_t) std::array<char, kStateBytes> state{};
    random_data sequence{};
    std::mt19937 uniform{std::random_device{}()};
    unsigned fixedSeed = 0;
};

Sources& sources() {
    static Sources instance;
    return instance;
}

} // namespace

int nextRandom() {
    std::int32_t value = 0;
    random_r(&sources().sequence, &value);
    return value;
}

void seedRandom(unsigned seed) {
    // With a fixed seed of 5, seed 3 becomes 6; with none, it passes unchanged.
    srandom_r(seed ^ sources().fixedSeed, &sources().sequence);
}

int randomBetween(int low, int high) {
    return std::uniform_int_distribution(low, std::max(low, high))(sources().uniform);
}

void fixRandom(std::optional<unsigned> seed) {
    sources().fixedSeed = seed.value_or(0);
    sources().uniform.seed(seed ? *seed : std::random_device{}());
    seedRandom(0);
}

} // namespace engine
