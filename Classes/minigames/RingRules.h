#pragma once

#include "Classes/mycode/Prelude.h"

#include <optional>

/// The colours of a ring, and the one ball that has the odd one.
struct RingDeal {
    Rgb commonColor;
    Rgb oddColor;
    int oddBall = 0;
};

RingDeal dealRing(int ballCount);

/// How the rings turn: each against the one before it, and ever faster up to a limit.
class RingPace final {
public:
    explicit RingPace(bool firstTurnsLeft = false) : m_nextTurnsLeft(firstTurnsLeft) {}

    /// The degrees that the next ring turns in one period.
    float nextTurn();
    void speedUp();

    /// In seconds.
    float period() const { return m_period; }

private:
    static constexpr float kFirstPeriod = 5;

    float m_period = kFirstPeriod;
    bool m_nextTurnsLeft;
};

/// The time left after a wrong ball. Nothing when the clock cannot pay for it, which ends the game.
std::optional<float> clockAfterWrongBall(float timeLeft);
