#pragma once

#include <cstdint>
#include <random>

namespace quilovanta {

// A source of pseudo-random values, each uniform in [0, 1). The secret code is drawn
// from one; tests pass a scripted source to get known codes.
class UniformSource {
public:
    virtual ~UniformSource() = default;
    virtual double next() = 0;
};

// The game's own source: a 64-bit Mersenne Twister seeded once, when it is made.
class SeededSource final : public UniformSource {
public:
    explicit SeededSource(std::uint64_t seed);
    // Seeded from the system clock, as the game window does each time it loads.
    static SeededSource fromClock();

    double next() override;

private:
    std::mt19937_64 engine_;
};

} // namespace quilovanta
