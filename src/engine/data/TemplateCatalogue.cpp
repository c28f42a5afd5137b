/*
 * Loads templates on demand, keeps the outcome of each validation by path, and builds instances
 * from the kept plans. Loading can recurse: the validator holds this catalogue as its lookup and
 * comes back through FindTemplate for templates that a file instantiates, while _loading remembers
 * which paths are still being validated. Find serves outside callers and turns a bare lookup
 * status into a full error.
 */
#include "engine/data/TemplateCatalogue.h"

#include "engine/core/SceneObject.h"
#include "engine/data/JsonDocument.h"
#include "engine/data/PlanInstantiator.h"
#include "engine/data/TextFile.h"

#include <system_error>

namespace engine {

namespace {

std::string FileLabel(const std::string& path) {
    return "templates/" + path + ".json";
}

} // namespace

// The validator receives `this` before _cache and _loading are constructed, so its constructor may
// keep the pointer but must not look anything up.
TemplateCatalogue::TemplateCatalogue(const ComponentRegistry& registry, std::filesystem::path assetsRoot)
    : _root(std::move(assetsRoot)), _validator(registry, this) {}

TemplateCatalogue::~TemplateCatalogue() = default;

Result<SceneObject*, LoadError> TemplateCatalogue::BuildHeld(const std::string& path, Scene& scene,
                                                             SceneObject* parent) {
    Result<const BuildPlan*, LoadError> plan = Find(path);
    if (!plan) {
        return Failure(std::move(plan).Error());
    }
    return PlanInstantiator::BuildHeld(**plan, scene, parent).front();
}

Result<const BuildPlan*, LoadError> TemplateCatalogue::Find(const std::string& path) {
    // Only a good plan takes this short way. A cached broken entry goes on to FindTemplate, which
    // answers with its stored error.
    if (auto cached = _cache.find(path); cached != _cache.end() && cached->second->plan) {
        return &*cached->second->plan;
    }
    if (!AssetPaths::StaysInside(path)) {
        return Failure(
            LoadError{"templates", "", "template path '" + path + "' must name a file inside the templates folder"});
    }
    Lookup found = FindTemplate(path);
    switch (found.status) {
    case Status::FOUND:
        return found.plan;
    // MISSING and CYCLE arrive with an empty error, so it is written here; BROKEN already carries
    // the one from validation.
    case Status::MISSING:
        found.error = LoadError{FileLabel(path), "", "no such template file"};
        break;
    case Status::CYCLE:
        found.error = LoadError{FileLabel(path), "", "the template instantiates itself"};
        break;
    case Status::BROKEN:
        break;
    }
    return Failure(std::move(found.error));
}

TemplateLookup::Lookup TemplateCatalogue::FindTemplate(const std::string& path) {
    if (auto cached = _cache.find(path); cached != _cache.end()) {
        return LookupOf(*cached->second);
    }
    if (_loading.contains(path)) {
        return Lookup{Status::CYCLE, nullptr, {}};
    }
    std::string text;
    if (!ReadTextFile(AssetPaths::TemplatePath(_root, path), text)) {
        // Not cached: the file may still be written (the editor saves while the game runs).
        return Lookup{Status::MISSING, nullptr, {}};
    }
    // The path must be marked before validation starts. If A instantiates B and B instantiates A,
    // the second lookup of A finds the mark and answers CYCLE instead of recursing without end.
    _loading.insert(path);
    auto entry = std::make_unique<Cached>(Cached{Validate(FileLabel(path), text)});
    _loading.erase(path);
    // Broken results are stored as well. Each entry has its own allocation, so plan pointers
    // handed out earlier stay good while the map grows.
    return LookupOf(*(_cache[path] = std::move(entry)));
}

Result<BuildPlan, LoadError> TemplateCatalogue::Validate(std::string file, std::string_view text) {
    Result<JsonDocument, LoadError> document = JsonDocument::Parse(std::move(file), text);
    if (!document) {
        return Failure(std::move(document).Error());
    }
    return _validator.ValidateTemplate(*document);
}

TemplateLookup::Lookup TemplateCatalogue::LookupOf(const Cached& entry) {
    return entry.plan ? Lookup{Status::FOUND, &*entry.plan, {}} : Lookup{Status::BROKEN, nullptr, entry.plan.Error()};
}

bool TemplateCatalogue::TemplateExists(const std::string& path) const {
    // A broken template counts as existing, since its file was there to be read.
    if (_cache.contains(path)) {
        return true;
    }
    // The overload with an error code makes a file system error answer false instead of throwing.
    std::error_code ignored;
    return std::filesystem::is_regular_file(AssetPaths::TemplatePath(_root, path), ignored);
}

} // namespace engine
