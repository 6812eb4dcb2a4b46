#include "core/random.h"

#include <chrono>

namespace quilovanta {

SeededSource::SeededSource(std::uint64_t seed) : engine_(seed) {}

SeededSource SeededSource::fromClock() {
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch();
    return SeededSource(static_cast<std::uint64_t>(now.count()));
}

double SeededSource::next() {
    // The top 53 bits scaled by 2^-53: every value is exactly representable and the
    // result can never round up to 1.0.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

} // namespace quilovanta
