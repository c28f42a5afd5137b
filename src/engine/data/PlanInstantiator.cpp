/*
 * Turns a BuildPlan into live objects inside a temporary staging scene and hands over the roots
 * once all is in place. The first loop creates each object with its parent link, pose and
 * components, filling a list whose positions match plan.objects. The second sets fields against
 * that finished list, and the last moves the roots to their target. The plan must list a parent
 * before its children.
 */
#include "engine/data/PlanInstantiator.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/data/BuildPlan.h"
#include "engine/data/FieldApplier.h"

namespace engine {

namespace {

SceneObject& CreateObject(const ObjectPlan& plan, Scene& staging, const std::vector<SceneObject*>& built) {
    // Roots are held so that nothing below them wakes; children are created
    // loose and hung under their (held) parent before they get any component.
    SceneObject& object = staging.CreateRoot(plan.name, plan.parent < 0);
    // The parent index must be smaller than this object's own: while object 4 is created, built
    // holds 0 to 3.
    if (plan.parent >= 0) {
        object.SetParent(built[static_cast<std::size_t>(plan.parent)], false);
    }
    if (!plan.active) {
        object.SetActive(false);
    }
    if (plan.tag != object.Tag()) {
        object.SetTag(plan.tag);
    }
    object.SetLayer(plan.layer);
    Transform& transform = object.GetTransform();
    transform.SetLocalPosition(plan.position);
    transform.SetLocalRotation(plan.rotation);
    transform.SetLocalScale(plan.scale);
    for (const ComponentPlan& component : plan.components) {
        object.AddComponent(component.type->create());
    }
    return object;
}

} // namespace

std::vector<SceneObject*> PlanInstantiator::BuildHeld(const BuildPlan& plan, Scene& scene, SceneObject* parent) {
    Scene staging(scene.GetEngine(), scene.Name());
    std::vector<SceneObject*> objects;
    objects.reserve(plan.objects.size());
    std::vector<SceneObject*> roots;
    for (const ObjectPlan& objectPlan : plan.objects) {
        objects.push_back(&CreateObject(objectPlan, staging, objects));
        if (objectPlan.parent < 0) {
            roots.push_back(objects.back());
        }
    }

    for (std::size_t i = 0; i < plan.objects.size(); ++i) {
        // Planned and live components are paired by position, which holds only while Components()
        // lists them in the order CreateObject added them.
        const auto& components = objects[i]->Components();
        const auto& componentPlans = plan.objects[i].components;
        for (std::size_t c = 0; c < componentPlans.size(); ++c) {
            if (componentPlans[c].fields.empty()) {
                continue;
            }
            FieldApplier applier(componentPlans[c].fields, objects);
            components[c]->Reflect(applier);
        }
    }

    for (SceneObject* root : roots) {
        if (parent != nullptr) {
            root->SetParent(parent, false);
        } else {
            scene.AttachRoot(staging.DetachRoot(*root));
        }
    }
    return roots;
}

} // namespace engine
