/*
 * Tries to load every template and scene found under the assets folder and prints the error of
 * each one that fails. A settings failure ends the run at once, but a bad template or scene is
 * only counted, so one run lists them all. The names come from the disk, so a file that nothing
 * refers to is checked too.
 */
#include "AssetCheck.h"

#include "GameSetup.h"

#include "engine/core/Engine.h"
#include "engine/data/BuildPlan.h"

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Paths below `folder` of every .json file, without the extension, sorted so
// that the report reads the same on every machine.
std::vector<std::string> JsonNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    // The error_code overloads end the walk instead of throwing, so a missing folder gives an
    // empty list.
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (it->is_regular_file() && it->path().extension() == ".json") {
            // This is the name the loaders look up: park/gate.json below the folder becomes
            // park/gate, with forward slashes on every platform.
            names.push_back(std::filesystem::relative(it->path(), folder).replace_extension().generic_string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

int AssetCheck::Run(std::ostream& out) {
    engine::Engine engine;
    GameSetup setup(engine, _options);
    engine::EngineRuntime& runtime = setup.Runtime();
    if (engine::Result<void, engine::LoadError> settings = runtime.LoadProjectSettings(); !settings) {
        out << settings.Error().Text() << "\n";
        return 1;
    }
    int problems = 0;
    const std::vector<std::string> templates = JsonNames(runtime.AssetsRoot() / "templates");
    for (const std::string& name : templates) {
        if (auto plan = runtime.Templates().Find(name); !plan) {
            out << plan.Error().Text() << "\n";
            ++problems;
        }
    }
    const std::vector<std::string> scenes = JsonNames(runtime.AssetsRoot() / "scenes");
    for (const std::string& name : scenes) {
        if (auto plan = runtime.Scenes().Load(name); !plan) {
            out << plan.Error().Text() << "\n";
            ++problems;
        }
    }
    // An empty scenes list counts as a problem; an empty templates list does not.
    if (scenes.empty()) {
        out << (runtime.AssetsRoot() / "scenes").generic_string() << ": no scene to check\n";
        ++problems;
    }
    if (problems == 0) {
        out << "Assets: " << scenes.size() << " scenes and " << templates.size() << " templates, no problem\n";
    }
    engine.Quit();
    return problems == 0 ? 0 : 1;
}
