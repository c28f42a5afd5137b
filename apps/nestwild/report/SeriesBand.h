#pragma once

#include <cstddef>
#include <vector>

namespace report {

// A quantity across many runs, second by second: the median and a band
// between two quantiles. A run that ended early (its park complete) keeps its
// last value for the seconds after, as the park it left stays as it was.
struct SeriesBand {
    std::vector<double> low;
    std::vector<double> median;
    std::vector<double> high;

    // As long as the longest run, or `length` seconds when that is longer (so
    // runs of another kind beside these are matched second for second).
    static SeriesBand Across(const std::vector<std::vector<double>>& runs, std::size_t length = 0,
                             double lowQuantile = 0.1, double highQuantile = 0.9);
    // Linear between the two nearest ranks (the usual spreadsheet quantile);
    // 0 for no values.
    static double Quantile(std::vector<double> values, double quantile);
};

} // namespace report
