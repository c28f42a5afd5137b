#include "ProgressBar.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

namespace report {

namespace {

constexpr int BarWidth = 24;
// Children print many lines a second; the eye needs far fewer.
constexpr std::chrono::milliseconds RedrawEvery{100};

std::string Duration(double seconds) {
    const auto whole = static_cast<long long>(std::llround(std::max(0.0, seconds)));
    return whole >= 60 ? std::to_string(whole / 60) + " min " + std::to_string(whole % 60) + " s"
                       : std::to_string(whole) + " s";
}

} // namespace

ProgressBar::ProgressBar(std::ostream& out, bool terminal, int runs, double secondsPerRun)
    : _out(out), _terminal(terminal), _runs(runs), _secondsPerRun(secondsPerRun) {}

void ProgressBar::Update(int runsDone, double simulated, double finished) {
    const double total = _runs * _secondsPerRun;
    const double fraction = total > 0.0 ? std::clamp(finished / total, 0.0, 1.0) : 1.0;
    const int tenths = static_cast<int>(std::floor(fraction * 10.0));
    const auto now = std::chrono::steady_clock::now();
    // The last run can end after its simulated time already made up the whole
    // way: the line that says every run is done is still written.
    const bool lastRunDone = runsDone == _runs && _runsDoneShown < _runs;
    if (!lastRunDone && (_terminal ? now - _drawn < RedrawEvery : tenths <= _tenthsShown)) {
        return;
    }
    _tenthsShown = tenths;
    _runsDoneShown = runsDone;
    _drawn = now;
    const double elapsed = std::chrono::duration<double>(now - _start).count();
    // At the pace so far, if every run still going plays to its end: runs that
    // complete their park early make it come sooner, never later.
    const double pace = elapsed > 0.0 ? simulated / elapsed : 0.0;
    const std::string left = pace > 0.0 ? Duration(std::max(0.0, total - finished) / pace) : "?";
    std::string line = "report: " + std::to_string(runsDone) + "/" + std::to_string(_runs) + " runs, " +
                       Duration(simulated) + " simulated, " + left + " left";
    if (_terminal) {
        const auto filled = static_cast<std::size_t>(std::lround(fraction * BarWidth));
        std::string bar(BarWidth, '.');
        bar.replace(0, filled, filled, '#');
        // Blanks rub out the end of a longer line drawn before.
        _out << "\r[" << bar << "] " << line << "    " << std::flush;
    } else {
        _out << line << "\n" << std::flush;
    }
}

void ProgressBar::Finish() {
    if (_terminal) {
        _out << "\n" << std::flush;
    }
}

} // namespace report
