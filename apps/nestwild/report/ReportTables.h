#pragma once

#include "RunRecord.h"

#include <string>
#include <vector>

namespace report {

// The report's two CSV files, rows in the order of the records given.
class ReportTables {
public:
    // One row per run and milestone: variant, seed, milestone, seconds, coins, built.
    static std::string Runs(const std::vector<RunRecord>& records);
    // One row per run and simulated second: coins, earned and spent so far,
    // built elements, items in the world, visitors in the park, idle seconds.
    static std::string Timeline(const std::vector<RunRecord>& records);
};

} // namespace report
