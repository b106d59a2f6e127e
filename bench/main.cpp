#include "bench/Benchmarks.h"
#include "engine/host/Heap.h"

#include <cstdlib>
#include <iostream>

// First, so that the peak of memory is its own.
BENCHMARK(changeScenes)->Iterations(1);
BENCHMARK(drawBusiestFrame)->Iterations(300);
BENCHMARK(dyeLargestPiece)->Iterations(100);
BENCHMARK(startUp)->Iterations(11);

int main(int argc, char** argv) {
    engine::prepareHeap();
    // The software driver, and sound that is decoded and mixed as for a real device.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;
    try {
        benchmark::RunSpecifiedBenchmarks();
    } catch (const std::exception& error) {
        std::cerr << "salon-bench: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
