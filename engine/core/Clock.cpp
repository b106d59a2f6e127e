/*
 * Tells the time from the system clock, or from a fixed time while one is set. The fixed time is
 * kept with fractions, so steps shorter than a second add up before `wallTime` cuts them off.
 */
#include "engine/core/Clock.h"

#include <chrono>

namespace engine {
namespace {

std::optional<double> fixedTime;

} // namespace

double preciseWallTime() {
    if (fixedTime)
        return *fixedTime;
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::time_t wallTime() {
    return static_cast<std::time_t>(preciseWallTime());
}

std::tm localTime(std::time_t time) {
    std::tm parts{};
    localtime_r(&time, &parts);
    return parts;
}

void fixClock(std::optional<std::time_t> time) {
    fixedTime = time;
}

void advanceFixedClock(double seconds) {
    if (fixedTime)
        *fixedTime += seconds;
}

} // namespace engine
