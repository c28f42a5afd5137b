/*
 * Condenses many runs into three curves of equal length. Across gathers one value per run for each
 * second and asks Quantile for the low, middle and high of them.
 */
#include "SeriesBand.h"

#include <algorithm>
#include <cmath>

namespace report {

SeriesBand SeriesBand::Across(const std::vector<std::vector<double>>& runs, std::size_t length, double lowQuantile,
                              double highQuantile) {
    for (const std::vector<double>& run : runs) {
        length = std::max(length, run.size());
    }
    SeriesBand band;
    std::vector<double> values;
    for (std::size_t i = 0; i < length; ++i) {
        values.clear();
        for (const std::vector<double>& run : runs) {
            // An empty run has no last value to hold, so it is left out; if every run is empty,
            // Quantile yields 0.
            if (!run.empty()) {
                values.push_back(i < run.size() ? run[i] : run.back());
            }
        }
        band.low.push_back(Quantile(values, lowQuantile));
        band.median.push_back(Quantile(values, 0.5));
        band.high.push_back(Quantile(values, highQuantile));
    }
    return band;
}

double SeriesBand::Quantile(std::vector<double> values, double quantile) {
    if (values.empty()) {
        return 0.0;
    }
    std::sort(values.begin(), values.end());
    // For 10, 20, 40 and quantile 0.9 the rank is 1.8, giving 20 + 20 * 0.8 = 36.
    const double rank = std::clamp(quantile, 0.0, 1.0) * static_cast<double>(values.size() - 1);
    const auto below = static_cast<std::size_t>(std::floor(rank));
    // At the top rank there is no value above, so the last one serves as both.
    const std::size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (values[above] - values[below]) * (rank - static_cast<double>(below));
}

} // namespace report
