#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the command line may say. Options only stand in for facts a phone
// supplies (dev flag, store path, seed, headless); none changes a rule of the game.
struct Options {
    bool help = false;
    bool headless = false;
    std::optional<int> frames;
    std::optional<float> seconds;
    std::optional<std::string> savePath;
    std::optional<std::uint64_t> seed;
    std::optional<std::string> assetsRoot;
    bool dev = false;

    // Parses argv; on a bad option answers nullopt with `error` set.
    static std::optional<Options> Parse(const std::vector<std::string>& arguments, std::string& error);
    static std::string Usage();
};
