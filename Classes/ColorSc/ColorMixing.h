#pragma once

// The rules of mixing. Colours are indices of the hair colour table.

inline constexpr int kBaseColorCount = 8;
/// One for every pair of different base colours; they follow the base colours in the table.
inline constexpr int kMixedColorCount = kBaseColorCount * (kBaseColorCount - 1) / 2;

/// Dye is made in batches.
inline constexpr int kUnitsPerBatch = 6;
inline constexpr int kTubesPerBatch = 2;

/// PeiSe, "mix colours": what the base colours `low` < `high` mix to; 0 for any other pair.
int getNumForPeiSe(int low, int high);

/// The shade, negative for darker, that the slider's knob picks at `offset` from the middle of its track.
int shadeAt(float offset);

/// The empty tubes that `units` of dye fill.
constexpr int tubesFor(int units) {
    return units / (kUnitsPerBatch / kTubesPerBatch);
}
