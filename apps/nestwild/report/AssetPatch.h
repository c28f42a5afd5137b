#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <string>

namespace report {

// A JSON Patch over the asset tree: a designer's trial prices or recycle times
// without touching the authored files.
class AssetPatch {
public:
    // False with `error` set when the file cannot be read, is not JSON or is not
    // a list of operations.
    static bool Read(const std::filesystem::path& file, nlohmann::json& patch, std::string& error);
    // Applies the operations in order. On the first one that fails (a path that
    // does not exist, a test that does not hold) stops with `error` naming it:
    // "operation 2 (replace /scenes/GameScene.json/objects/99): ...".
    static bool Apply(const nlohmann::json& patch, nlohmann::json& document, std::string& error);
};

} // namespace report
