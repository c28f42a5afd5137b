#include "ProgressBar.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

namespace report {

namespace {

constexpr int BarWidth = 24;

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
    if (!_terminal && tenths <= _tenthsShown) {
        return;
    }
    _tenthsShown = tenths;
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
    const std::string left = fraction > 0.0 ? Duration(elapsed * (1.0 - fraction) / fraction) : "?";
    std::string line = "report: " + std::to_string(runsDone) + "/" + std::to_string(_runs) + " runs, " +
                       Duration(simulated) + " simulated, " + left + " left";
    if (_terminal) {
        const int filled = static_cast<int>(std::lround(fraction * BarWidth));
        line = "[" + std::string(filled, '#') + std::string(BarWidth - filled, '.') + "] " + line;
        // Blanks rub out the end of a longer line drawn before.
        _out << "\r" << line << "    " << std::flush;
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
