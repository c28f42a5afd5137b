#pragma once

#include <vector>

namespace engine {

struct BuildPlan;
class Scene;
class SceneObject;

// The instantiate stage: a validated plan into held objects. Every object is
// constructed and given its components first, then every field is set, so a
// reference may point anywhere in the plan; nothing is woken (the caller
// releases the roots). A plan that validated cannot fail here.
class PlanInstantiator {
public:
    // The roots, in file order, attached to `scene`, or under `parent` when one
    // is given. The objects are assembled away from `scene` and attached only
    // when complete.
    static std::vector<SceneObject*> BuildHeld(const BuildPlan& plan, Scene& scene, SceneObject* parent = nullptr);
};

} // namespace engine
