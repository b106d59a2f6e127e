/*
 * Draws a ring's colours and odd ball, and works out how rings turn and what a wrong ball costs.
 */
#include "Classes/minigames/RingRules.h"

#include "Classes/mycode/Random.h"

#include <cstdint>
#include <utility>

namespace {

constexpr float kFullTurn = 360;
constexpr float kShortestPeriod = 1.3f;
constexpr float kPeriodStep = 0.1f;
constexpr float kPenaltySeconds = 5;

Rgb randomColor() {
    const auto channel = [] { return static_cast<std::uint8_t>(randomBelow(256)); };
    return {channel(), channel(), channel()};
}

} // namespace

RingDeal dealRing(int ballCount) {
    return {randomColor(), randomColor(), randomBelow(ballCount)};
}

float RingPace::nextTurn() {
    // The exchange returns the old direction and stores the opposite one, so the turns alternate
    // between 360 and -360.
    return std::exchange(m_nextTurnsLeft, !m_nextTurnsLeft) ? -kFullTurn : kFullTurn;
}

void RingPace::speedUp() {
    // The limit is tested before the step, so the period can end slightly below it.
    if (m_period > kShortestPeriod)
        m_period -= kPeriodStep;
}

std::optional<float> clockAfterWrongBall(float timeLeft) {
    // Exactly 5 seconds still pays and leaves 0, which is a value and not the empty result.
    if (timeLeft < kPenaltySeconds)
        return std::nullopt;
    return timeLeft - kPenaltySeconds;
}
