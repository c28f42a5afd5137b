#pragma once

#include "engine/base/Result.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <string>

namespace report {

// The authored scenes and templates as one JSON document, so one patch can
// reach them all: each folder is an object, each file an entry named as the
// file with its contents, so "/templates/Items/MoneyItem.json/components/0"
// is the first component of the template in templates/Items/MoneyItem.json.
class AssetTree {
public:
    static constexpr const char* Folders[] = {"scenes", "templates"};

    // The tree of `root`, or an error naming the file that could not be read or
    // parsed.
    static engine::Result<nlohmann::json, std::string> Read(const std::filesystem::path& root);
    // A copy of the assets folder `source` at `target` with the scenes and
    // templates of `tree` in place of its own.
    static engine::Result<void, std::string> WriteCopy(const nlohmann::json& tree, const std::filesystem::path& source,
                                                       const std::filesystem::path& target);
};

} // namespace report
