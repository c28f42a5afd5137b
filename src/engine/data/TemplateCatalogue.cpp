/*
 * Loads templates on demand and keeps their validated plans for building instances. Find guards
 * the path and turns a status into an error, while FindTemplate does the loading and is also what
 * the validator calls back when one template instantiates another. Loading is therefore recursive,
 * with _cache holding finished results and _loading the templates still under validation.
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

// The validator receives this before _cache and _loading are constructed, so its constructor must
// not call back into the lookup.
TemplateCatalogue::TemplateCatalogue(const ComponentRegistry& registry, std::filesystem::path assetsRoot)
    : _root(std::move(assetsRoot)), _validator(registry, this) {}

TemplateCatalogue::~TemplateCatalogue() = default;

SceneObject* TemplateCatalogue::BuildHeld(const std::string& path, Scene& scene, SceneObject* parent,
                                          std::string& error) {
    LoadError failure;
    const BuildPlan* plan = Find(path, &failure);
    if (plan == nullptr) {
        error = failure.Text();
        return nullptr;
    }
    return PlanInstantiator::BuildHeld(*plan, scene, parent).front();
}

const BuildPlan* TemplateCatalogue::Find(const std::string& path, LoadError* error) {
    // A cached broken template falls through on purpose, so that FindTemplate can hand back its
    // stored error.
    if (auto cached = _cache.find(path); cached != _cache.end() && !cached->second->error) {
        return &cached->second->plan;
    }
    if (!AssetPaths::StaysInside(path)) {
        if (error != nullptr) {
            *error =
                LoadError{"templates", "", "template path '" + path + "' must name a file inside the templates folder"};
        }
        return nullptr;
    }
    Result found = FindTemplate(path);
    // MISSING and CYCLE arrive without an error, so the text is written here; BROKEN brings the
    // one from the template's own file.
    switch (found.status) {
    case Status::FOUND:
        return found.plan;
    case Status::MISSING:
        found.error = LoadError{FileLabel(path), "", "no such template file"};
        break;
    case Status::CYCLE:
        found.error = LoadError{FileLabel(path), "", "the template instantiates itself"};
        break;
    case Status::BROKEN:
        break;
    }
    if (error != nullptr) {
        *error = std::move(found.error);
    }
    return nullptr;
}

TemplateLookup::Result TemplateCatalogue::FindTemplate(const std::string& path) {
    if (auto cached = _cache.find(path); cached != _cache.end()) {
        const Cached& entry = *cached->second;
        return entry.error ? Result{Status::BROKEN, nullptr, *entry.error} : Result{Status::FOUND, &entry.plan, {}};
    }
    // If A instantiates B and B instantiates A, the second request for A finds it in _loading and
    // stops the recursion.
    if (_loading.contains(path)) {
        return Result{Status::CYCLE, nullptr, {}};
    }
    std::string text;
    if (!ReadTextFile(AssetPaths::TemplatePath(_root, path), text)) {
        // Not cached: the file may still be written (the editor saves while the game runs).
        return Result{Status::MISSING, nullptr, {}};
    }

    auto entry = std::make_unique<Cached>();
    JsonDocument document;
    entry->error = JsonDocument::Parse(FileLabel(path), text, document);
    if (!entry->error) {
        // Marked only during validation, the step that can re-enter this method, and unmarked
        // whatever the outcome.
        _loading.insert(path);
        entry->error = _validator.ValidateTemplate(document, entry->plan);
        _loading.erase(path);
    }
    // Failures are cached too, so a broken file is not read again. The entry lives behind a
    // unique_ptr, so plan pointers handed out earlier stay valid when the map rehashes.
    Cached& stored = *(_cache[path] = std::move(entry));
    return stored.error ? Result{Status::BROKEN, nullptr, *stored.error} : Result{Status::FOUND, &stored.plan, {}};
}

bool TemplateCatalogue::TemplateExists(const std::string& path) const {
    // True even for a cached template that is broken: this asks about existence, not validity.
    if (_cache.contains(path)) {
        return true;
    }
    std::error_code ignored;
    // The error_code overload gives false on a file system error instead of throwing.
    return std::filesystem::is_regular_file(AssetPaths::TemplatePath(_root, path), ignored);
}

} // namespace engine
