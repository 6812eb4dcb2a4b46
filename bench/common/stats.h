#pragma once

// Order statistics of benchmark samples and the table they are printed in.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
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

// One row per metric and program; the last column is the program's median over the
// first program's (the baseline's).
class Table {
public:
    explicit Table(std::vector<std::string> programs) : programs_(std::move(programs)) {}

    void add(const std::string& metric, const std::vector<std::vector<double>>& perProgram) {
        std::vector<Summary> row;
        for (const auto& samples : perProgram)
            row.push_back(summarize(samples));
        rows_.push_back({metric, std::move(row)});
    }

    void print(std::FILE* out) const {
        std::size_t labelWidth = 7;
        for (const auto& p : programs_)
            labelWidth = std::max(labelWidth, p.size());
        const int lw = static_cast<int>(labelWidth);
        std::fprintf(out, "%-22s %-*s %9s %9s %9s %9s %9s%s\n", "metric", lw, "program", "median",
                     "min", "Q1", "Q3", "max", programs_.size() > 1 ? "     ratio" : "");
        for (const auto& [metric, summaries] : rows_) {
            for (std::size_t p = 0; p < summaries.size(); ++p) {
                const Summary& s = summaries[p];
                std::fprintf(out, "%-22s %-*s %9.2f %9.2f %9.2f %9.2f %9.2f",
                             p ? "" : metric.c_str(), lw, programs_[p].c_str(), s.median, s.min,
                             s.q1, s.q3, s.max);
                if (p > 0 && summaries[0].median > 0)
                    std::fprintf(out, " %8.2fx", s.median / summaries[0].median);
                std::fprintf(out, "\n");
            }
        }
    }

private:
    struct Row {
        std::string metric;
        std::vector<Summary> summaries;
    };
    std::vector<std::string> programs_;
    std::vector<Row> rows_;
};

} // namespace bench
