/*
 * Starts the game and the bare window in turn, each as a fresh process, and reports the median
 * times to the first frame. With 900 ms against 300 ms, start_vs_bare is 3.
 */
#include "bench/Benchmarks.h"
#include "bench/FirstFrame.h"
#include "bench/Measure.h"

void startUp(benchmark::State& state) {
    std::vector<double> game;
    std::vector<double> bare;
    while (state.KeepRunning()) {
        game.push_back(startGame().milliseconds);
        bare.push_back(startBareWindow().milliseconds);
    }
    state.counters["start_ms"] = median(game);
    state.counters["bare_ms"] = median(bare);
    state.counters["start_vs_bare"] = median(game) / median(bare);
}
