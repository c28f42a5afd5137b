#pragma once

#include "RunRecord.h"

#include <string>
#include <vector>

namespace report {

// How long the runs took to one milestone: over the runs that reached it, the
// median, the fastest and the slowest, and how many did.
struct MilestoneSummary {
    std::string name;
    int reached = 0;
    int runs = 0;
    double median = 0.0;
    double minimum = 0.0;
    double maximum = 0.0;

    // One summary per milestone any run reached, earliest median first (ties
    // by name, so the order never depends on the runs' order).
    static std::vector<MilestoneSummary> Of(const std::vector<RunRecord>& records);
};

} // namespace report
