/*
 * A monotonic clock for benchmark timing, and the elapsed milliseconds between two of its time
 * points as a double.
 */
#pragma once

#include <chrono>

namespace bench {

using Clock = std::chrono::steady_clock; // CLOCK_MONOTONIC on Linux

inline double msBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

} // namespace bench
