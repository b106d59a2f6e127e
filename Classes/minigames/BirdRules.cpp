/*
 * Works out the bird's flight and the items that drift towards it, without drawing anything.
 * BirdFlight is advanced step by step with the elapsed time and then asked for height, crash and
 * score. planWave draws a kind and a number of items and plans their places, and clockAfter gives
 * the time left once one is touched.
 */
#include "Classes/minigames/BirdRules.h"

#include "Classes/mycode/Random.h"

#include <algorithm>

namespace {

constexpr float kFlapSpeed = 1000;
constexpr float kGravity = 2400;
constexpr float kFloor = 20;
constexpr float kPointsPerSecond = 2;

constexpr int kSkyItemKinds = 4;
constexpr int kOpeningWaves = 2;
constexpr int kOpeningChoicePercent = 80;
constexpr float kBalloonRise = 800;
constexpr int kShortestRiseTenths = 50;
constexpr int kRiseTenthsRange = 35;

constexpr float kSmallGainSeconds = 1;
constexpr float kBigGainSeconds = 3;
constexpr float kLossSeconds = 3;

float randomPixels(float range) {
    return static_cast<float>(randomBelow(static_cast<int>(range)));
}

// In the first two waves, 80% of the draws are replaced by a heart balloon or a thundercloud, half
// each. Each of those two then has a chance of 40% + 5% = 45%, and the other two kinds have 5%
// each.
SkyItem drawItem(int wave) {
    const auto item = static_cast<SkyItem>(randomBelow(kSkyItemKinds));
    if (wave > kOpeningWaves || randomBelow(100) >= kOpeningChoicePercent)
        return item;
    return randomBelow(100) < 50 ? SkyItem::HeartBalloon : SkyItem::Thundercloud;
}

SkyItemPlan planItem(SkyItem item, float index, Size window, float scale) {
    // The items start at 1.32, 1.64 and 1.96 window widths, so those of one wave come in one after
    // another.
    SkyItemPlan plan{.item = item, .start = window.at(1 + 0.32f * (index + 1), 0.3f)};
    plan.start.y += randomPixels(0.5f * window.height);
    if (item == SkyItem::Thundercloud) {
        // Clouds hang between 0.6 and 0.8 of the height; a winged star keeps the wider range from
        // above, 0.3 to 0.8.
        plan.start.y = 0.6f * window.height + randomPixels(0.2f * window.height);
    } else if (item != SkyItem::WingedStar) {
        plan.start.y = 0.21f * window.height;
        plan.riseDelay = index + 0.5f;
        // 50 to 84 tenths, so a rise takes 5 to 8.4 seconds.
        plan.riseSeconds = static_cast<float>(kShortestRiseTenths + randomBelow(kRiseTenthsRange)) / 10;
        plan.rise = {-randomPixels(0.625f * window.width), kBalloonRise * scale};
    }
    return plan;
}

} // namespace

void BirdFlight::flap() {
    // At scale 1, a flap climbs for 1000 / 2400 = 0.42 seconds and gains about 208 pixels.
    m_speed = kFlapSpeed * m_scale;
}

void BirdFlight::advance(float seconds) {
    m_points += kPointsPerSecond * seconds;
    m_speed -= kGravity * m_scale * seconds;
    m_height += m_speed * seconds;
    // Tested before the height is clamped, as the clamp would hide it. The flag is set anew in
    // each step, so it must be read after every advance. The ceiling stops the height but not the
    // speed.
    m_crashed = m_height < kFloor * m_scale;
    m_height = m_crashed ? kFloor * m_scale : std::min(m_height, m_ceiling);
}

// A thundercloud ends the clock at 0. A prickly balloon can take it below zero: 2 seconds left
// become -1, so callers must allow for negative values.
float clockAfter(SkyItem item, float timeLeft) {
    switch (item) {
    case SkyItem::HeartBalloon:
        return timeLeft + kSmallGainSeconds;
    case SkyItem::PricklyBalloon:
        return timeLeft - kLossSeconds;
    case SkyItem::WingedStar:
        return timeLeft + kBigGainSeconds;
    case SkyItem::Thundercloud:
        break;
    }
    return 0;
}

std::vector<SkyItemPlan> planWave(int wave, Size window, float scale) {
    // Drawn once, so the whole wave is of one kind. For the number, a draw of 17 gives 17 / 10 + 1
    // = 2 items.
    const SkyItem item = drawItem(wave);
    // One to three of them. Drawn from 30 rather than 3, so that a seed gives the waves it always gave.
    std::vector<SkyItemPlan> plans(randomBelow(30) / 10 + 1);
    for (std::size_t i = 0; i < plans.size(); ++i)
        plans[i] = planItem(item, static_cast<float>(i), window, scale);
    return plans;
}
