#pragma once

#include "engine/base/Result.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// A picture to take at a moment of the run: the frame that starts at `seconds`
// (simulated time headless, real time in a window) is written to `path`.
struct TimedScreenshot {
    float seconds = 0.0f;
    std::string path;
};

// What the command line may say. Options only stand in for facts a phone
// supplies (dev flag, store path, seed, window size, headless); none changes a
// rule of the game.
struct Options {
    // The longest run, in seconds, whose frame count at 60 frames a second still
    // fits an int (exact as a float, so the check and the run agree).
    static constexpr float MaxSeconds = 35791392.0f;

    bool help = false;
    // Validate every scene and template instead of playing.
    bool checkAssets = false;
    bool headless = false;
    std::optional<int> frames;
    std::optional<float> seconds;
    std::optional<std::string> savePath;
    std::optional<std::uint64_t> seed;
    std::optional<std::string> assetsRoot;
    // The culture numbers are shown in ("de-DE"); none: the device's, from the locale.
    std::optional<std::string> culture;
    bool dev = false;
    // A simple player steers the hero (headless only), printing its progress.
    bool autoplay = false;
    // Prints the digest of the game state after the last frame (headless only).
    bool stateHash = false;
    // Width and height of the window; none: the portrait screen fitted to the desktop.
    std::optional<std::pair<int, int>> windowSize;
    bool vsync = true;
    std::vector<TimedScreenshot> screenshots;
    // Autoplay only: its per-second timeline and milestones as a JSON record in
    // this file, and whether the run ends as soon as the whole park is built.
    std::optional<std::string> timelinePath;
    bool untilComplete = false;
    // The economy report: seeded autoplays in child processes, CSV and a page of
    // charts in this folder. Counts are checked by the report, which names them.
    std::optional<std::string> reportDir;
    std::optional<int> runs;
    std::optional<int> jobs;
    std::optional<std::string> patchPath;
    // Where the chart library's built files are; none: where scripts/deps.sh puts them.
    std::optional<std::string> chartsDir;
    // For the kill test: from this frame on (headless) the process kills itself
    // right after the next commit of the store, or at the end of the run.
    std::optional<int> killAtFrame;

    // Parses argv; a bad option is refused with what it needs.
    static engine::Result<Options, std::string> Parse(const std::vector<std::string>& arguments);
    // Makes the folders of the timed screenshots and checks that a file can be
    // written in each, so a long run never ends having silently taken nothing.
    engine::Result<void, std::string> CheckScreenshotPaths() const;
    static std::string Usage();
};
