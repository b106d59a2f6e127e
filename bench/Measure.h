/*
 * Declares the timing and memory helpers, on a clock that does not jump when the system time is
 * set.
 */
#pragma once

#include <chrono>
#include <string>
#include <vector>

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start);

// Work left queued in GL is not counted unless `work` itself ends with glFinish.
template <class Work>
double millisecondsFor(const Work& work) {
    const Clock::time_point start = Clock::now();
    work();
    return millisecondsSince(start);
}

double median(std::vector<double> samples);

struct Memory {
    double residentMb = 0;
    double peakMb = 0;
};

/// `process` is a process id, or "self".
Memory memoryOf(const std::string& process);
