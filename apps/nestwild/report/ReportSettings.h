#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace report {

// What one economy report is asked for. Counts come as given, so the report
// itself can refuse the ones that mean nothing, with a line that names them.
struct ReportSettings {
    std::filesystem::path folder;
    int runs = 32;
    int jobs = 1;
    double seconds = 2400.0;
    std::uint64_t firstSeed = 1;
    std::optional<std::filesystem::path> patch;
    // The authored data the runs play, and what a patch applies to.
    std::filesystem::path assetsRoot;
    // Where the chart library's two files are.
    std::filesystem::path chartsDir;
    // The game binary the runs are started from.
    std::string program = "/proc/self/exe";
    // As typed, for the page.
    std::string command;
};

} // namespace report
