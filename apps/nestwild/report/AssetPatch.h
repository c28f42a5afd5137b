#pragma once

#include "engine/base/Result.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <string>

namespace report {

// A JSON Patch over the asset tree: a designer's trial prices or recycle times
// without touching the authored files.
class AssetPatch {
public:
    // The operations in `file`; fails naming the file when it cannot be read, is
    // not JSON or is not a list of operations.
    static engine::Result<nlohmann::json, std::string> Read(const std::filesystem::path& file);
    // Applies the operations to `document` in order. On the first one that fails
    // (a path that does not exist, a test that does not hold) stops with an error
    // naming it: "operation 2 (replace /scenes/GameScene.json/objects/99): ...".
    static engine::Result<void, std::string> Apply(const nlohmann::json& patch, nlohmann::json& document);
};

} // namespace report
