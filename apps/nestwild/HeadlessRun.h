#pragma once

#include "Options.h"

// The game without a window: a fixed frame time, as fast as the machine runs,
// for autoplay, soak runs and benchmarks. Answers the process exit status.
class HeadlessRun {
public:
    explicit HeadlessRun(const Options& options) : _options(options) {}
    int Run();

private:
    int FrameBudget() const;

    const Options& _options;
};
