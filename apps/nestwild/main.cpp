#include "AssetCheck.h"
#include "HeadlessRun.h"
#include "Options.h"
#include "ReportCommand.h"
#include "WindowRun.h"

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace {

// The window library starts even with no display (it falls back to drawing
// nowhere), so the game asks the environment itself.
bool HasDisplay() {
    return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    engine::Result<Options, std::string> options = Options::Parse(arguments);
    if (!options) {
        std::cerr << "nestwild: " << options.Error() << "\n\n" << Options::Usage();
        return 2;
    }
    if (options->help) {
        std::cout << Options::Usage();
        return 0;
    }
    if (engine::Result<void, std::string> writable = options->CheckScreenshotPaths(); !writable) {
        std::cerr << "nestwild: " << writable.Error() << "\n";
        return 2;
    }
    if (options->checkAssets) {
        return AssetCheck(*options).Run(std::cout);
    }
    if (options->reportDir) {
        return RunReportCommand(*options, arguments);
    }
    // The autoplay player drives the scripted input of a headless run, and the
    // kill test counts the frames of one.
    if (options->autoplay || options->killAtFrame) {
        options->headless = true;
    }
    if (!options->headless && !HasDisplay()) {
        std::cout << "No display: running headless\n";
        options->headless = true;
    }
    if (options->headless) {
        return HeadlessRun(*options).Run();
    }
    return WindowRun(*options).Run();
}
