#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// Where authored data lives. The root is the --assets option when given, else
// the NESTWILD_ASSETS environment variable, else the folder the build was made from.
class AssetPaths {
public:
    static void SetRoot(std::filesystem::path root);
    static void ClearRoot();
    static std::filesystem::path Root();

    // <root>/scenes/<Name>.json
    static std::filesystem::path ScenePath(const std::filesystem::path& root, std::string_view sceneName);
    // <root>/templates/<Path>.json
    static std::filesystem::path TemplatePath(const std::filesystem::path& root, std::string_view templatePath);
    // <root>/project.json
    static std::filesystem::path ProjectSettingsPath(const std::filesystem::path& root);

    // A name that stays inside its folder: relative, '/'-separated, with no
    // empty, "." or ".." step ("Items/MoneyItem", never "../x" or "/x").
    static bool StaysInside(std::string_view relativePath);
};

} // namespace engine
