/*
 * Turns the text of the project settings into a ProjectSettings value and installs it in Layers
 * and Tags. Loading runs in a fixed order: read the file, parse and check all of it, then apply.
 * SettingsReader does the checking and stops at the first error, which carries the file name and a
 * pointer to the offending value. Layers are read before the collision pairs, because the pairs
 * refer to layers by name.
 */
#include "engine/data/ProjectSettings.h"

#include "engine/core/Layers.h"
#include "engine/data/AssetPaths.h"
#include "engine/data/JsonDocument.h"
#include "engine/data/TextFile.h"
#include "engine/data/ValueReader.h"

#include <algorithm>

namespace engine {

namespace {

// Upper bound on the layer list, "Default" included. The error text in Read spells out 32 too, so
// the two must change together.
constexpr std::size_t MaxLayers = 32;

class SettingsReader {
public:
    explicit SettingsReader(std::string file) : _file(std::move(file)) {}

    // Writes straight into settings, so a failure can leave it half filled; Parse then drops the
    // object. An absent key keeps the default from ProjectSettings, so {} is valid and gives the
    // single layer "Default".
    Result<void, LoadError> Read(const JsonValue& root, ProjectSettings& settings) {
        if (!root.IsObject()) {
            return Error("", "expected an object {\"tags\": [...], \"layers\": [...], \"ignoredCollisions\": [...]}");
        }
        // Without this check a misspelt key such as "layer" would be skipped and the defaults kept
        // with no error.
        for (const JsonValue::Member& member : root.Members()) {
            if (member.key != "tags" && member.key != "layers" && member.key != "ignoredCollisions") {
                return Error(PointerTo("", member.key),
                             "unknown key '" + std::string(member.key) +
                                 "' (project settings have tags, layers and ignoredCollisions)");
            }
        }
        if (Result<void, LoadError> tags = Names(root, "tags", settings.tags); !tags) {
            return tags;
        }
        if (Result<void, LoadError> layers = Names(root, "layers", settings.layers); !layers) {
            return layers;
        }
        // Also catches an explicit [], which Names accepts. The empty test must come first, since
        // front() on an empty vector is undefined. 32 names pass, 33 fail.
        if (settings.layers.empty() || settings.layers.front() != "Default" || settings.layers.size() > MaxLayers) {
            return Error("/layers",
                         "expected up to 32 layer names, the first of them \"Default\" (objects start on layer 0)");
        }
        // Has to run last: it looks its names up in settings.layers, which must be final by then.
        return Collisions(root, settings);
    }

private:
    Failure<LoadError> Error(const std::string& pointer, std::string message) const {
        return Failure(LoadError{_file, pointer, std::move(message)});
    }

    Result<void, LoadError> Names(const JsonValue& root, std::string_view key, std::vector<std::string>& names) const {
        const std::optional<JsonValue> list = root.Find(key);
        if (!list) {
            return {};
        }
        const std::string pointer = PointerTo("", key);
        if (!list->IsArray()) {
            return Error(pointer, "expected an array of names, got " + std::string(list->Describe()));
        }
        // The defaults go only once the key is known to hold an array. With "Default" still in the
        // list, ["Default", "Player"] would fail at index 0 as listed twice.
        names.clear();
        for (std::size_t i = 0; i < list->Size(); ++i) {
            const JsonValue name = (*list)[i];
            if (!name.IsString() || name.AsString().empty()) {
                return Error(PointerTo(pointer, i), "expected a name, got " + std::string(name.Describe()));
            }
            // Names are compared exactly, so "Player" and "player" count as two.
            if (std::find(names.begin(), names.end(), name.AsString()) != names.end()) {
                return Error(PointerTo(pointer, i), "'" + name.AsString() + "' is listed twice");
            }
            names.push_back(name.AsString());
        }
        return {};
    }

    Result<void, LoadError> Collisions(const JsonValue& root, ProjectSettings& settings) const {
        const std::optional<JsonValue> pairs = root.Find("ignoredCollisions");
        if (!pairs) {
            return {};
        }
        if (!pairs->IsArray()) {
            return Error("/ignoredCollisions",
                         "expected an array of layer pairs, got " + std::string(pairs->Describe()));
        }
        settings.ignoredCollisions.clear();
        for (std::size_t i = 0; i < pairs->Size(); ++i) {
            const JsonValue pair = (*pairs)[i];
            const std::string pointer = PointerTo("/ignoredCollisions", i);
            // The size is tested before pair[0] and pair[1] are read, so a short array ends in
            // this error.
            if (!pair.IsArray() || pair.Size() != 2 || !pair[0].IsString() || !pair[1].IsString()) {
                return Error(pointer, "expected a pair of layer names [\"LayerA\", \"LayerB\"]");
            }
            // Checks each side by itself so that the error points at the wrong name, not just at
            // the pair. Naming the same layer twice is accepted and makes that layer ignore
            // itself.
            for (std::size_t side = 0; side < 2; ++side) {
                const std::string& name = pair[side].AsString();
                if (std::find(settings.layers.begin(), settings.layers.end(), name) == settings.layers.end()) {
                    return Error(PointerTo(pointer, side), "unknown layer '" + name + "'");
                }
            }
            settings.ignoredCollisions.emplace_back(pair[0].AsString(), pair[1].AsString());
        }
        return {};
    }

    std::string _file;
};

} // namespace

// The file name is needed twice: the JSON parser gets it for syntax errors, and only afterwards is
// it moved into the reader.
Result<ProjectSettings, LoadError> ProjectSettings::Parse(std::string file, std::string_view text) {
    Result<JsonDocument, LoadError> document = JsonDocument::Parse(file, text);
    if (!document) {
        return Failure(std::move(document).Error());
    }
    ProjectSettings settings;
    if (Result<void, LoadError> read = SettingsReader(std::move(file)).Read(document->Root(), settings); !read) {
        return Failure(std::move(read).Error());
    }
    return settings;
}

// Layers must be configured before the loop, because Index resolves names against the configured
// layers. Parse has already checked that both names of a pair are listed; settings filled in by
// hand have had no such check.
void ProjectSettings::Apply() const {
    Layers::Configure(layers);
    for (const auto& [a, b] : ignoredCollisions) {
        Layers::SetCollide(Layers::Index(a), Layers::Index(b), false);
    }
    Tags::Configure(tags);
}

Result<void, LoadError> LoadProjectSettings(const std::filesystem::path& assetsRoot) {
    std::string text;
    if (!ReadTextFile(AssetPaths::ProjectSettingsPath(assetsRoot), text)) {
        return Failure(LoadError{"project.json", "", "no project settings file in " + assetsRoot.string()});
    }
    Result<ProjectSettings, LoadError> settings = ProjectSettings::Parse("project.json", text);
    if (!settings) {
        return Failure(std::move(settings).Error());
    }
    // Reached only when reading and parsing both succeeded, which is what keeps the current layers
    // and tags intact on an error.
    settings->Apply();
    return {};
}

} // namespace engine
