#pragma once

#include "Options.h"

class AutoplayRecord;
class RunServices;

#include <cstdint>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The game without a window: a fixed frame time, as fast as the machine runs,
// for autoplay, soak runs and benchmarks. Frames are drawn offscreen only when
// pictures are asked for (--screenshot-at), and then only the frames that take
// one. Answers the process exit status.
class HeadlessRun {
public:
    static constexpr float FrameTime = 1.0f / 60.0f;

    explicit HeadlessRun(const Options& options, std::ostream& out = std::cout) : _options(options), _out(out) {}
    int Run();

    // The digest of the state after the last frame, when --state-hash asked for it.
    const std::optional<std::string>& FinalStateHash() const { return _finalStateHash; }

private:
    enum class Ending { DONE, FAILED, FRESH_START };

    // One game on a fresh engine, from `frame` on; leaves `frame` where it stopped.
    // With autoplay, `record` follows every frame and ends the game at park complete
    // when --until-complete asks for it.
    Ending RunGame(RunServices& services, const std::multimap<std::int64_t, std::string>& screenshots, int frames,
                   int& frame, AutoplayRecord* record);
    int FrameBudget() const;
    // The frame that starts at the given simulated time.
    static std::int64_t FrameAt(float seconds);
    // Screenshot paths by the frame that takes them; false (with an error line)
    // when one falls after the end of the run.
    bool PlanScreenshots(int frames, std::multimap<std::int64_t, std::string>& plan) const;

    const Options& _options;
    std::ostream& _out;
    std::optional<std::string> _finalStateHash;
};
