#pragma once

#include <string>

/// The prize wheel's sectors, counter-clockwise from just left of twelve o'clock.
enum class TurnTableSector { Jackpot, ExtraSpin, TwoTubes, Coins800, FourDiamonds, Coins500, FourTubes, Coins100 };

inline constexpr int kWheelSectorCount = 8;
inline constexpr int kWheelSectorDegrees = 45;
inline constexpr float kSpinSeconds = 7.5f;

/// The jackpot holds no accessory and pays coins instead.
inline constexpr int kNoAccessory = 0;

struct WheelPrize {
    int coins = 0;
    int diamonds = 0;
    int tubes = 0;
};

struct WheelSectorInfo {
    const char* icon;
    float x; ///< the icon's place, in fractions of the wheel's size
    float y;
    float rotation;
    WheelPrize prize;
};

const WheelSectorInfo& wheelSector(TurnTableSector sector);

/// The sector that a `roll` in [0, 1) wins.
TurnTableSector pickSector(float roll);

/// The sector under the pointer when the wheel stands turned clockwise by `degrees`, which is not negative.
TurnTableSector sectorUnderPointer(float degrees);

/// The part of its whole turn that a spin has made after `seconds`: it speeds up for two, then runs out.
float spinProgress(float seconds);

/// "hh:mm:ss".
std::string formatCountdown(long long seconds);
