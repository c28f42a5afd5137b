#pragma once

#include "RunRecord.h"

#include <string>
#include <vector>

namespace report {

// The report's page: charts of the runs across seeds, drawn in the browser by
// the chart library copied beside it (ChartScript, ChartStyle), so the page
// opens from disk with no network. One variant of runs, or two side by side on
// the same axes (unpatched and patched).
class ReportPage {
public:
    static constexpr const char* ChartScript = "uPlot.iife.min.js";
    static constexpr const char* ChartStyle = "uPlot.min.css";

    struct Variant {
        std::string name;
        std::string label;
        std::vector<RunRecord> records;
    };

    // `command`: the command line that made the report, shown on the page;
    // `secondsPerRun`: the longest a run was allowed.
    static std::string Html(const std::vector<Variant>& variants, const std::string& command, double secondsPerRun);
};

} // namespace report
