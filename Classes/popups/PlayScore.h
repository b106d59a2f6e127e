#pragma once

/// What a finished customer is worth.
struct PlayScore {
    int percent = 0;
    int grade = 0; ///< 0 to 10
    int experience = 0;
    int coins = 0;

    bool operator==(const PlayScore&) const = default;
};

/// `similarity` runs from 0 to 1; `level` is the one at which the play began.
PlayScore scorePlay(float similarity, int level);

/// What the props spent on a play add to one of its gains.
int boostBonus(int gain, int steps);
