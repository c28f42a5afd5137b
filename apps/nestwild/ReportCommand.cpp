/*
 * Fills the settings of the economy report from the command line, runs it and answers its exit
 * status. Where an option is missing, most settings keep the report's own default, while the
 * number of jobs and the charts folder get theirs here.
 */
#include "ReportCommand.h"

#include "EconomyReport.h"

#include "engine/data/AssetPaths.h"

#include <iostream>
#include <sched.h>
#include <unistd.h>

namespace {

// The cores this process may run on (a taskset narrows them), not all the
// machine has.
int UsableCores() {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    // The query can fail, for instance when the kernel's mask is larger than cpu_set_t; the report
    // then runs one job at a time.
    if (sched_getaffinity(0, sizeof cores, &cores) != 0) {
        return 1;
    }
    return std::max(1, CPU_COUNT(&cores));
}

std::string CommandLine(const std::vector<std::string>& arguments) {
    std::string line = "nestwild";
    for (const std::string& argument : arguments) {
        line += " " + argument;
    }
    return line;
}

} // namespace

int RunReportCommand(const Options& options, const std::vector<std::string>& arguments) {
    if (!options.reportDir) {
        return 2;
    }
    if (options.assetsRoot) {
        engine::AssetPaths::SetRoot(*options.assetsRoot);
    }
    report::ReportSettings settings;
    settings.folder = *options.reportDir;
    settings.runs = options.runs.value_or(settings.runs);
    settings.jobs = options.jobs.value_or(UsableCores());
    settings.seconds = options.seconds.value_or(static_cast<float>(settings.seconds));
    settings.firstSeed = options.seed.value_or(settings.firstSeed);
    if (options.patchPath) {
        settings.patch = *options.patchPath;
    }
    // Read after SetRoot above, so --assets counts. The absolute form no longer depends on the
    // working directory.
    settings.assetsRoot = std::filesystem::absolute(engine::AssetPaths::Root());
    settings.chartsDir =
        options.chartsDir ? std::filesystem::path(*options.chartsDir) : std::filesystem::path(NESTWILD_CHARTS_DIR);
    settings.command = CommandLine(arguments);
    // The last argument tells the report whether standard output is a terminal.
    return report::EconomyReport(settings, std::cout, std::cerr, isatty(STDOUT_FILENO) != 0).Run();
}
