#pragma once

// Order statistics of benchmark samples and the table they are printed in.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace bench {

struct Summary {
    std::size_t count = 0;
    double min = NAN, q1 = NAN, median = NAN, q3 = NAN, max = NAN;
};

// Quantile q of sorted samples, linearly interpolated between neighbours.
inline double quantile(const std::vector<double>& sorted, double q) {
    if (sorted.empty())
        return NAN;
    const double pos = q * static_cast<double>(sorted.size() - 1);
    const auto lo = static_cast<std::size_t>(std::floor(pos));
    const auto hi = std::min(lo + 1, sorted.size() - 1);
    return sorted[lo] + (pos - static_cast<double>(lo)) * (sorted[hi] - sorted[lo]);
}

inline Summary summarize(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    Summary s;
    s.count = samples.size();
    if (samples.empty())
        return s;
    s.min = samples.front();
    s.max = samples.back();
    s.q1 = quantile(samples, 0.25);
    s.median = quantile(samples, 0.5);
    s.q3 = quantile(samples, 0.75);
    return s;
}

// A 95 % interval for the ratio of the medians of `samples` and `baseline`, by the
// percentile bootstrap: both are resampled with replacement, 2000 times, and the 2.5th
// and 97.5th percentiles of the resampled ratios are the bounds. The generator's seed
// is fixed, so the same samples always give the same interval.
inline std::pair<double, double> medianRatioInterval(const std::vector<double>& samples,
                                                     const std::vector<double>& baseline) {
    if (samples.empty() || baseline.empty())
        return {NAN, NAN};
    constexpr int kResamples = 2000;
    std::mt19937_64 generator(20261213);
    const auto resampledMedian = [&generator](const std::vector<double>& from) {
        std::uniform_int_distribution<std::size_t> pick(0, from.size() - 1);
        std::vector<double> draw(from.size());
        for (double& value : draw)
            value = from[pick(generator)];
        std::sort(draw.begin(), draw.end());
        return quantile(draw, 0.5);
    };
    std::vector<double> ratios;
    ratios.reserve(kResamples);
    for (int i = 0; i < kResamples; ++i) {
        const double base = resampledMedian(baseline);
        const double ours = resampledMedian(samples);
        if (base > 0)
            ratios.push_back(ours / base);
    }
    std::sort(ratios.begin(), ratios.end());
    return {quantile(ratios, 0.025), quantile(ratios, 0.975)};
}

// One row per metric and program; the last columns are the program's median over the
// first program's (the baseline's) and a 95 % interval for that ratio.
class Table {
public:
    explicit Table(std::vector<std::string> programs) : programs_(std::move(programs)) {}

    void add(const std::string& metric, const std::vector<std::vector<double>>& perProgram) {
        std::vector<Summary> row;
        std::vector<std::pair<double, double>> intervals;
        for (const auto& samples : perProgram) {
            row.push_back(summarize(samples));
            intervals.push_back(medianRatioInterval(samples, perProgram.front()));
        }
        rows_.push_back({metric, std::move(row), std::move(intervals)});
    }

    void print(std::FILE* out) const {
        std::size_t labelWidth = 7;
        for (const auto& p : programs_)
            labelWidth = std::max(labelWidth, p.size());
        const int lw = static_cast<int>(labelWidth);
        std::size_t metricWidth = 22;
        for (const auto& row : rows_)
            metricWidth = std::max(metricWidth, row.metric.size());
        const int mw = static_cast<int>(metricWidth);
        std::fprintf(out, "%-*s %-*s %9s %9s %9s %9s %9s%s\n", mw, "metric", lw, "program",
                     "median", "min", "Q1", "Q3", "max",
                     programs_.size() > 1 ? "     ratio  95% interval" : "");
        for (const auto& [metric, summaries, intervals] : rows_) {
            for (std::size_t p = 0; p < summaries.size(); ++p) {
                const Summary& s = summaries[p];
                std::fprintf(out, "%-*s %-*s %9.2f %9.2f %9.2f %9.2f %9.2f", mw,
                             p ? "" : metric.c_str(), lw, programs_[p].c_str(), s.median, s.min,
                             s.q1, s.q3, s.max);
                if (p > 0 && summaries[0].median > 0)
                    std::fprintf(out, " %8.2fx  %5.2f-%.2fx", s.median / summaries[0].median,
                                 intervals[p].first, intervals[p].second);
                std::fprintf(out, "\n");
            }
        }
    }

private:
    struct Row {
        std::string metric;
        std::vector<Summary> summaries;
        std::vector<std::pair<double, double>> intervals; // of each median's ratio
    };
    std::vector<std::string> programs_;
    std::vector<Row> rows_;
};

// Under the table: the programs with failed runs, how many, and where the reasons are
// (`seeWhere`, e.g. "the log"). Returns the failed runs of all programs.
inline int printFailures(std::FILE* out, const std::vector<std::string>& programs,
                         const std::vector<int>& failures, const char* seeWhere) {
    int failed = 0;
    for (std::size_t p = 0; p < programs.size(); ++p) {
        if (failures[p]) {
            std::fprintf(out, "  %s: %d run(s) failed (see %s)\n", programs[p].c_str(), failures[p],
                         seeWhere);
            failed += failures[p];
        }
    }
    return failed;
}

} // namespace bench
