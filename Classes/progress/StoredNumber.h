#pragma once

#include "Classes/mycode/Prelude.h"

#include <algorithm>
#include <string_view>

/// A number of the progress model: its key, and what it reads as until it is first written.
struct StoredNumber {
    /// Beyond anything reached in play, and far enough from the ends of an int for any reward or price.
    static constexpr int kLimit = 1'000'000'000;

    std::string_view key;
    int fallback = 0;

    int get() const { return std::clamp(store().getInt(key, fallback), -kLimit, kLimit); }
    void set(int value) const { store().setInt(key, value); }
};
