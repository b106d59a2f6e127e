#include "engine/host/StepPacer.h"

namespace engine {
namespace {

constexpr auto kStep = std::chrono::nanoseconds(std::chrono::seconds(1)) / 60;
/// A frame that comes a little early still gets its step; otherwise a 60 Hz display would stutter between 0 and 2.
constexpr auto kTolerance = std::chrono::milliseconds(2);

} // namespace

int StepPacer::takeSteps(Clock::time_point now) {
    if (now + kTolerance < m_nextStep)
        return 0;
    const auto due = (now + kTolerance - m_nextStep) / kStep + 1;
    if (due > kMostStepsPerFrame) {
        m_nextStep = now + kStep;
        return kMostStepsPerFrame;
    }
    m_nextStep += due * kStep;
    return static_cast<int>(due);
}

} // namespace engine
