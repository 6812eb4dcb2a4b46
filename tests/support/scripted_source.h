#pragma once

#include "core/random.h"

#include <deque>
#include <string_view>
#include <vector>

namespace quilovanta::testing {

// A source that hands out the values it was given, in order, and counts them.
// Running dry is a test fault, reported by throwing.
class ScriptedSource final : public UniformSource {
public:
    explicit ScriptedSource(std::vector<double> values = {});

    // Values that draw `code`, written leftmost digit first as on the board ("1234"
    // puts "4" in the rightmost box, position 0). Codes may be queued one after
    // another for several games.
    static std::vector<double> valuesFor(std::string_view code);
    void queueCode(std::string_view code);
    void queue(const std::vector<double>& values);

    double next() override;
    std::size_t taken() const { return taken_; }
    std::size_t left() const { return values_.size(); }

private:
    std::deque<double> values_;
    std::size_t taken_ = 0;
};

} // namespace quilovanta::testing
