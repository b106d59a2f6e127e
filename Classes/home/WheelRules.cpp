/*
 * Holds the wheel's fixed tables and the sums done on them: which sector a roll wins, which one a
 * given angle shows, and how far a spin has come. The functions keep no state, so a result depends
 * on the arguments alone.
 */
#include "Classes/home/WheelRules.h"

#include "Classes/mycode/Text.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The rows must follow the order of TurnTableSector, whose value is the index. The row without a
// prize is ExtraSpin, which pays nothing.
constexpr std::array<WheelSectorInfo, kWheelSectorCount> kSectors{{
    {"cj_pic_3.png", 0.383f, 0.78f, -25.38f, {.coins = 1000}},
    {"cj_pic_10.png", 0.2195f, 0.6189f, -62.0f, {}},
    {"cj_pic_9.png", 0.2132f, 0.3849f, -112.05f, {.tubes = 2}},
    {"cj_pic_8.png", 0.376f, 0.2169f, 210.32f, {.coins = 800}},
    {"turnTable/cj_pic_2_1_2.png", 0.6114f, 0.2134f, 159.29f, {.diamonds = 4}},
    {"cj_pic_6.png", 0.7863f, 0.3844f, 107.73f, {.coins = 500}},
    {"cj_pic_7.png", 0.7837f, 0.6136f, 69.26f, {.tubes = 4}},
    {"cj_pic_4.png", 0.618f, 0.7857f, 11.51f, {.coins = 100}},
}};

struct Odds {
    float below;
    TurnTableSector sector;
};

// Running totals, which must rise. A sector's chance is the gap to the entry before: ExtraSpin has
// 0.45 - 0.35 = 10%. Rolls from 0.80 up fall to TwoTubes, 20%.
constexpr std::array<Odds, kWheelSectorCount - 1> kOdds{{
    {0.35f, TurnTableSector::Coins100},
    {0.45f, TurnTableSector::ExtraSpin},
    {0.50f, TurnTableSector::Jackpot},
    {0.60f, TurnTableSector::FourTubes},
    {0.70f, TurnTableSector::Coins500},
    {0.75f, TurnTableSector::FourDiamonds},
    {0.80f, TurnTableSector::Coins800},
}};

constexpr float kSpeedUpSeconds = 2;

// Both slopes give 0 at two seconds, so the change of steepness makes no jump.
float spinCurve(float seconds) {
    const float steepness = seconds > kSpeedUpSeconds ? 2 : 1;
    return std::atan(steepness * (seconds - kSpeedUpSeconds));
}

} // namespace

const WheelSectorInfo& wheelSector(TurnTableSector sector) {
    return kSectors.at(static_cast<std::size_t>(sector));
}

TurnTableSector pickSector(float roll) {
    const auto* odds = std::ranges::find_if(kOdds, [roll](const Odds& entry) { return roll < entry.below; });
    return odds == kOdds.end() ? TurnTableSector::TwoTubes : odds->sector;
}

TurnTableSector sectorUnderPointer(float degrees) {
    // For example, 115 / 45 gives 2, TwoTubes; 405 / 45 gives 9, which wraps to 1.
    return static_cast<TurnTableSector>(static_cast<int>(degrees) / kWheelSectorDegrees % kWheelSectorCount);
}

float spinProgress(float seconds) {
    // Scaled to run from 0 at the start to 1 at kSpinSeconds; after two seconds it is about 0.43.
    return (spinCurve(seconds) - spinCurve(0)) / (spinCurve(kSpinSeconds) - spinCurve(0));
}

std::string formatCountdown(long long seconds) {
    // A time already past shows as 00:00:00; 3725 seconds give 01:02:05.
    const long long left = std::max(seconds, 0LL);
    return format("%02lld:%02lld:%02lld", left / 3600, left % 3600 / 60, left % 60);
}
