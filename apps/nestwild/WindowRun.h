#pragma once

#include "Options.h"

#include <cstdint>

namespace engine {
class RenderSurface;
}

// The game in a window: the real frame time, the window's mouse, touch and keys
// as input, every frame drawn and shown. Closing the window ends the run through
// the quitting notification, like the end of a headless run. --frames and
// --seconds end it early (tests); --screenshot-at takes pictures at moments of
// real time. Answers the process exit status.
class WindowRun {
public:
    explicit WindowRun(const Options& options) : _options(options) {}
    int Run();

private:
    enum class Ending { DONE, FAILED, FRESH_START };

    // One game on a fresh engine in the window, from `frame` on.
    Ending RunGame(engine::RenderSurface& window, std::int64_t& frame);

    const Options& _options;
};
