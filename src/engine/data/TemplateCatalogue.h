#pragma once

#include "engine/base/Result.h"
#include "engine/core/LoadError.h"
#include "engine/core/TemplateSource.h"
#include "engine/data/AssetPaths.h"
#include "engine/data/BuildPlan.h"
#include "engine/data/PlanValidator.h"
#include "engine/data/TemplateLookup.h"

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class ComponentRegistry;

// The templates under <assets>/templates, each read, parsed and validated once
// and kept as a plan, so that an instance costs object construction and field
// setting only. The engine builds instances through it (Engine::SetTemplateSource).
class TemplateCatalogue final : public TemplateSource, private TemplateLookup {
public:
    explicit TemplateCatalogue(const ComponentRegistry& registry,
                               std::filesystem::path assetsRoot = AssetPaths::Root());
    ~TemplateCatalogue() override;
    TemplateCatalogue(const TemplateCatalogue&) = delete;
    TemplateCatalogue& operator=(const TemplateCatalogue&) = delete;

    // An instance of "Items/MoneyItem", held, named after the template's root
    // object, attached to `scene` or under `parent`; an error when the template
    // cannot be loaded (nothing is then added anywhere).
    Result<SceneObject*, LoadError> BuildHeld(const std::string& path, Scene& scene, SceneObject* parent) override;

    // The template's plan, loaded on first use; an error for a path outside the
    // folder, a missing file or a broken one.
    Result<const BuildPlan*, LoadError> Find(const std::string& path);
    std::size_t CachedCount() const { return _cache.size(); }

    const std::filesystem::path& Root() const { return _root; }
    // Also validates the scenes that instantiate these templates.
    PlanValidator& Validator() { return _validator; }

private:
    struct Cached {
        // A broken file is kept broken until the catalogue is rebuilt.
        Result<BuildPlan, LoadError> plan;
    };

    Lookup FindTemplate(const std::string& path) override;
    Result<BuildPlan, LoadError> Validate(std::string file, std::string_view text);
    static Lookup LookupOf(const Cached& entry);
    bool TemplateExists(const std::string& path) const override;

    std::filesystem::path _root;
    PlanValidator _validator;
    std::unordered_map<std::string, std::unique_ptr<Cached>> _cache;
    // Templates being validated right now: meeting one again is a cycle.
    std::set<std::string, std::less<>> _loading;
};

} // namespace engine
