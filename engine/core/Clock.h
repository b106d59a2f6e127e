#pragma once

#include <ctime>
#include <optional>

namespace engine {

/// Seconds since the epoch.
std::time_t wallTime();
double preciseWallTime();
std::tm localTime(std::time_t time = wallTime());

/// Sets the wall clock, which from then on follows game time. Without a time it is the real clock again.
void fixClock(std::optional<std::time_t> time);
void advanceFixedClock(double seconds);

} // namespace engine
