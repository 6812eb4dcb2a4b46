/*
 * ScriptedSource hands out its queued values first in, first out, counting each one it takes.
 * queueCode turns a digit string into such values.
 */
#include "tests/support/scripted_source.h"

#include <stdexcept>

namespace quilovanta::testing {

ScriptedSource::ScriptedSource(std::vector<double> values)
    : values_(values.begin(), values.end()) {}

std::vector<double> ScriptedSource::valuesFor(std::string_view code) {
    std::vector<double> values;
    // The first value of an attempt goes to the rightmost box.
    for (auto it = code.rbegin(); it != code.rend(); ++it)
        values.push_back((*it - '0') / 10.0 + 0.05);
    return values;
}

void ScriptedSource::queueCode(std::string_view code) {
    queue(valuesFor(code));
}

void ScriptedSource::queue(const std::vector<double>& values) {
    values_.insert(values_.end(), values.begin(), values.end());
}

double ScriptedSource::next() {
    // An empty queue throws, so a test that draws more than it queued fails.
    if (values_.empty())
        throw std::runtime_error("ScriptedSource ran out of values");
    const double value = values_.front();
    values_.pop_front();
    ++taken_;
    return value;
}

} // namespace quilovanta::testing
