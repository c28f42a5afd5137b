#pragma once

#include "engine/base/Result.h"

#include <cstdint>
#include <string>
#include <vector>

namespace report {

// One autoplay run as its child process recorded it (--timeline): a sample of
// the park per simulated second and the milestones it reached.
struct RunRecord {
    struct Sample {
        int second = 0;
        std::int64_t coins = 0;
        std::int64_t earned = 0;
        std::int64_t spent = 0;
        std::int64_t built = 0;
        std::int64_t items = 0;
        std::int64_t visitors = 0;
        double idleSeconds = 0.0;
    };
    struct Milestone {
        std::string name;
        double seconds = 0.0;
        std::int64_t coins = 0;
        std::int64_t built = 0;
    };

    // "base", or "patched" for the runs on the patched scenes and templates.
    std::string variant;
    std::uint64_t seed = 0;
    std::vector<Sample> timeline;
    std::vector<Milestone> milestones;

    // The record in `path`, or an error naming the file when it is missing or
    // not what a run writes.
    static engine::Result<RunRecord, std::string> Read(const std::string& path);
};

} // namespace report
