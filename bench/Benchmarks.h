#pragma once

#include <benchmark/benchmark.h>

// docs/speed.md says what each counter means. A measurement and its reference take turns, and ratios are of medians.

/// scene_change_ms, rss_over_bare_mb and rss_growth_pct
void changeScenes(benchmark::State& state);
/// frame_vs_fill and frame_cpu_ms
void drawBusiestFrame(benchmark::State& state);
/// dye_vs_decode
void dyeLargestPiece(benchmark::State& state);
/// start_vs_bare
void startUp(benchmark::State& state);
