#include "HeadlessRun.h"
#include "Options.h"

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace {

bool HasDisplay() { return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr; }

} // namespace

int main(int argc, char** argv) {
    std::string error;
    std::optional<Options> options = Options::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::cerr << "nestwild: " << error << "\n\n" << Options::Usage();
        return 2;
    }
    if (options->help) {
        std::cout << Options::Usage();
        return 0;
    }
    if (!options->headless) {
        // The window comes with the renderer; until then every run is headless.
        std::cout << (HasDisplay() ? "No window yet: running headless\n" : "No display: running headless\n");
        options->headless = true;
    }
    return HeadlessRun(*options).Run();
}
