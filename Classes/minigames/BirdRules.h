#pragma once

#include "Classes/mycode/Prelude.h"

#include <vector>

/// The bird's height and speed, and how long it has been up.
class BirdFlight final {
public:
    BirdFlight() = default;
    /// `scale` is the vertical UI scale.
    BirdFlight(float height, float ceiling, float scale) : m_height(height), m_ceiling(ceiling), m_scale(scale) {}

    /// Replaces the speed, so quick taps do not add up.
    void flap();
    void advance(float seconds);

    float height() const { return m_height; }
    bool hasCrashed() const { return m_crashed; }
    int score() const { return static_cast<int>(m_points); }

private:
    float m_height = 0;
    float m_ceiling = 0;
    float m_scale = 1;
    float m_speed = 0;
    float m_points = 0;
    bool m_crashed = false;
};

/// The number is the item's tag.
enum class SkyItem { HeartBalloon, PricklyBalloon, Thundercloud, WingedStar };

/// The time left once the bird has touched the item.
float clockAfter(SkyItem item, float timeLeft);

struct SkyItemPlan {
    SkyItem item = SkyItem::HeartBalloon;
    Vec2 start{0, 0};
    /// Balloons wait, and then float away by this much on top of the drift that all items have.
    float riseDelay = 0;
    float riseSeconds = 0;
    Vec2 rise{0, 0};
};

/// One to three items of a kind, beyond the window's right edge. Waves count from 1.
std::vector<SkyItemPlan> planWave(int wave, Size window, float scale);
