/*
 * Picks the folder that authored data is read from and builds the paths of scene, template and
 * project files below it. A root set in code wins over the environment, which wins over the
 * compiled-in folder; the choice is made anew on each Root call, so clearing the set root brings
 * the fallbacks back.
 */
#include "engine/data/AssetPaths.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

namespace engine {

namespace {

std::optional<std::filesystem::path>& ChosenRoot() {
    static std::optional<std::filesystem::path> root;
    return root;
}

std::filesystem::path JsonFile(const std::filesystem::path& folder, std::string_view name) {
    // The extension is appended, not replaced, so a name with a dot in it stays whole.
    return folder / (std::string(name) + ".json");
}

} // namespace

void AssetPaths::SetRoot(std::filesystem::path root) {
    ChosenRoot() = std::move(root);
}

void AssetPaths::ClearRoot() {
    ChosenRoot().reset();
}

std::filesystem::path AssetPaths::Root() {
    if (const std::optional<std::filesystem::path>& chosen = ChosenRoot(); chosen.has_value()) {
        return *chosen;
    }
    // A variable that is set but empty counts as not set.
    if (const char* fromEnvironment = std::getenv("NESTWILD_ASSETS"); fromEnvironment != nullptr && *fromEnvironment) {
        return fromEnvironment;
    }
    return NESTWILD_ASSETS_DIR;
}

std::filesystem::path AssetPaths::ScenePath(const std::filesystem::path& root, std::string_view sceneName) {
    return JsonFile(root / "scenes", sceneName);
}

std::filesystem::path AssetPaths::TemplatePath(const std::filesystem::path& root, std::string_view templatePath) {
    return JsonFile(root / "templates", templatePath);
}

std::filesystem::path AssetPaths::ProjectSettingsPath(const std::filesystem::path& root) {
    return root / "project.json";
}

bool AssetPaths::StaysInside(std::string_view relativePath) {
    if (relativePath.empty() || relativePath.find('\\') != std::string_view::npos ||
        relativePath.find(':') != std::string_view::npos) {
        return false;
    }
    std::size_t start = 0;
    // The bound is inclusive so that a trailing slash is caught: for "a/" the second step starts
    // at 2, the size, and is empty. Without a further slash, start ends at size + 1 and the loop
    // stops.
    while (start <= relativePath.size()) {
        const std::size_t slash = std::min(relativePath.find('/', start), relativePath.size());
        const std::string_view step = relativePath.substr(start, slash - start);
        if (step.empty() || step == "." || step == "..") {
            return false;
        }
        start = slash + 1;
    }
    return true;
}

} // namespace engine
