/*
 * Provides the clock, median and memory readings that the benchmarks share.
 */
#include "bench/Measure.h"

#include <algorithm>
#include <fstream>

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Of an even number the upper middle is taken: 1, 2, 3, 4 give 3. An empty list throws
// std::out_of_range.
double median(std::vector<double> samples) {
    std::ranges::sort(samples);
    return samples.at(samples.size() / 2);
}

Memory memoryOf(const std::string& process) {
    // The kernel counts in kB, so "VmRSS: 2048 kB" gives 2. std::stod skips the blanks and stops
    // at the unit.
    const auto megabytes = [](const std::string& line) { return std::stod(line.substr(line.find(':') + 1)) / 1024; };
    Memory memory;
    std::ifstream status("/proc/" + process + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:"))
            memory.residentMb = megabytes(line);
        else if (line.starts_with("VmHWM:"))
            memory.peakMb = megabytes(line);
    return memory;
}
