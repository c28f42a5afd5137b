#pragma once

#include "engine/base/Result.h"
#include "engine/core/LoadError.h"
#include "engine/data/BuildPlan.h"
#include "engine/data/ComponentRegistry.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace engine {

class Component;
class JsonDocument;
class TemplateLookup;

// The validate stage: a parsed scene or template file into a BuildPlan, or the
// first thing wrong with it. Strict: unknown keys, component types, fields and
// methods, values of the wrong type, references that name nothing or the wrong
// type, duplicate ids, unknown enum names, tags and layers, and template paths
// that leave the templates folder or name no file are all errors.
class PlanValidator {
public:
    // `templates` may be null: files that instantiate templates then fail.
    PlanValidator(const ComponentRegistry& registry, TemplateLookup* templates);
    ~PlanValidator();
    PlanValidator(const PlanValidator&) = delete;
    PlanValidator& operator=(const PlanValidator&) = delete;

    // {"objects": [ ...root objects... ]}
    Result<BuildPlan, LoadError> ValidateScene(const JsonDocument& document);
    // One root object.
    Result<BuildPlan, LoadError> ValidateTemplate(const JsonDocument& document);

    // A rule over a whole validated scene, with its template instances in it,
    // that no single field can break alone (the game's stored keys, say). The
    // first error of any check fails the scene.
    using SceneCheck = std::function<Result<void, LoadError>(const BuildPlan& plan)>;
    void AddSceneCheck(SceneCheck check);

    const ComponentRegistry& Registry() const { return _registry; }
    TemplateLookup* Templates() const { return _templates; }
    // A default instance of a type: what its Reflect lists and what it is-a,
    // asked without building the objects of the file.
    Component& Prototype(const ComponentRegistry::Entry& type);

private:
    const ComponentRegistry& _registry;
    TemplateLookup* _templates;
    std::map<const ComponentRegistry::Entry*, std::unique_ptr<Component>> _prototypes;
    std::vector<SceneCheck> _sceneChecks;
};

} // namespace engine
