/*
 * Turns the milestone times of many runs into one summary per milestone name: Of gathers the times
 * under their names, reduces each list and orders the results by median.
 */
#include "MilestoneSummary.h"

#include "SeriesBand.h"

#include <algorithm>
#include <map>

namespace report {

std::vector<MilestoneSummary> MilestoneSummary::Of(const std::vector<RunRecord>& records) {
    std::map<std::string, std::vector<double>> times;
    for (const RunRecord& record : records) {
        for (const RunRecord::Milestone& milestone : record.milestones) {
            // The first time creates the list, so no list is empty and the extremes below can be
            // dereferenced.
            times[milestone.name].push_back(milestone.seconds);
        }
    }
    std::vector<MilestoneSummary> summaries;
    for (const auto& [name, seconds] : times) {
        MilestoneSummary summary;
        summary.name = name;
        summary.reached = static_cast<int>(seconds.size());
        summary.runs = static_cast<int>(records.size());
        summary.median = SeriesBand::Quantile(seconds, 0.5);
        summary.minimum = *std::min_element(seconds.begin(), seconds.end());
        summary.maximum = *std::max_element(seconds.begin(), seconds.end());
        summaries.push_back(summary);
    }
    // The map yields names in sorted order and a stable sort keeps that for equal medians: a 40, b
    // 12, c 12 come out as b, c, a.
    std::stable_sort(summaries.begin(), summaries.end(),
                     [](const MilestoneSummary& a, const MilestoneSummary& b) { return a.median < b.median; });
    return summaries;
}

} // namespace report
