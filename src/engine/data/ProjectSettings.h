#pragma once

#include "engine/base/Result.h"
#include "engine/core/LoadError.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// <assets>/project.json: the tags, the physics layers (by index, "Default"
// first) and the pairs of layers that never collide.
//
//     {"tags": ["Player"], "layers": ["Default", "Player"], "ignoredCollisions": [["Player", "Player"]]}
struct ProjectSettings {
    std::vector<std::string> tags;
    std::vector<std::string> layers{"Default"};
    std::vector<std::pair<std::string, std::string>> ignoredCollisions;

    static Result<ProjectSettings, LoadError> Parse(std::string file, std::string_view text);
    // Into Layers and Tags, replacing what they held.
    void Apply() const;
};

// Reads, checks and applies the project settings of an assets root; a broken or
// missing file is an error and changes nothing.
Result<void, LoadError> LoadProjectSettings(const std::filesystem::path& assetsRoot);

} // namespace engine
