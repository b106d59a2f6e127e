#pragma once

// The levels at which the salon's pickers open up. Those of the tools are the progress model's.

inline constexpr int kUpdoLevel = 6;
/// Each further level brings the next of the built-in dyes.
inline constexpr int kFirstDyeLevel = 7;
inline constexpr int kGradientLevel = 7;
