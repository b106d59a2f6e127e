#pragma once

#include <chrono>

namespace engine {

/// Turns real time into whole 60 Hz steps, whatever the display's rate.
class StepPacer final {
public:
    using Clock = std::chrono::steady_clock;

    /// After a longer stall the game slows down instead of jumping ahead.
    static constexpr int kMostStepsPerFrame = 6;

    /// The first step is due at `now`, however long ago the last one was.
    void restart(Clock::time_point now) { m_nextStep = now; }
    /// The number of steps to run now; they then count as done.
    int takeSteps(Clock::time_point now);
    Clock::time_point nextStep() const { return m_nextStep; }

private:
    Clock::time_point m_nextStep;
};

} // namespace engine
