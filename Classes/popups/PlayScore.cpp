/*
 * Turns a likeness and a level into percent, grade, experience and coins, and works out what
 * boosts add to a gain.
 */
#include "Classes/popups/PlayScore.h"

#include "Classes/popups/BoostBadge.h"

namespace {

constexpr float kGradeLeniency = 0.03f;
constexpr int kBaseExperience = 110;
constexpr int kExperiencePerLevel = 20;
constexpr float kLevelsPerCoinMultiple = 5;
constexpr double kConsolationCoins = 10;

} // namespace

// The results are truncated, so the mix of single and double precision decides the last coin.
PlayScore scorePlay(float similarity, int level) {
    // Similarity 0.5 at level 5 gives 50 percent, grade 5 from 5.3, 105 experience as half of 210,
    // and 110 coins as 2 times 50 plus 10.
    const float percent = similarity * 100;
    const float extraMultiples = static_cast<float>(level) / kLevelsPerCoinMultiple;
    const auto fullExperience = static_cast<float>(kExperiencePerLevel * level + kBaseExperience);
    return {.percent = static_cast<int>(percent),
            .grade = static_cast<int>((similarity + kGradeLeniency) * 10),
            .experience = static_cast<int>(similarity * fullExperience),
            .coins = static_cast<int>((extraMultiples + 1.0) * percent + kConsolationCoins)};
}

int boostBonus(int gain, int steps) {
    // Dividing by 100.0 keeps the share a fraction. The product is cut to a whole number once,
    // after all steps are counted in.
    constexpr double kSharePerStep = kBoostPercentPerStep / 100.0;
    return static_cast<int>(gain * kSharePerStep * steps);
}
