#pragma once

#include <chrono>
#include <iosfwd>

namespace report {

// The report's progress on the terminal: runs done, simulated time and the
// wall time left. On a terminal one line is redrawn in place; into a file or a
// pipe a line is written at every tenth of the way, so a log stays short.
class ProgressBar {
public:
    ProgressBar(std::ostream& out, bool terminal, int runs, double secondsPerRun);

    // `simulated`: the simulated seconds the runs have covered so far;
    // `finished`: those of the runs already done count as their whole length.
    void Update(int runsDone, double simulated, double finished);
    void Finish();

private:
    std::ostream& _out;
    const bool _terminal;
    const int _runs;
    const double _secondsPerRun;
    const std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
    int _tenthsShown = -1;
    int _runsDoneShown = -1;
    std::chrono::steady_clock::time_point _drawn{};
};

} // namespace report
