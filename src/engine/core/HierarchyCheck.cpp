/*
 * Walks a scene's trees from the roots down and aborts the process at the first inconsistency,
 * after printing the object's name and the breach to stderr. Each call hands its children the
 * object they were reached through, so an object's own links are compared with the place where it
 * was found.
 */
#include "engine/core/HierarchyCheck.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

#include <cassert>
#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {

void Fail(const SceneObject& object, const char* what) {
    std::fprintf(stderr, "hierarchy check failed at '%s': %s\n", object.Name().c_str(), what);
    std::abort();
}

void CheckObject(const SceneObject& object, const Scene& scene, const SceneObject* parent) {
    if (object.Parent() != parent) {
        Fail(object, "its parent does not list it as a child");
    }
    if (&object.GetScene() != &scene) {
        Fail(object, "it names another scene than the one holding it");
    }
    for (const auto& component : object.Components()) {
        if (&component->Owner() != &object) {
            Fail(object, "a component names another owner");
        }
    }
    const bool parentActive = parent == nullptr || parent->ActiveInTree();
    // Checked one way only: an object that is inactive although its flags would let it be active
    // passes.
    if (object.ActiveInTree() && !(object.ActiveSelf() && parentActive)) {
        Fail(object, "active in the tree under an inactive flag");
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        CheckObject(object.Child(i), scene, &object);
    }
}

} // namespace

void CheckHierarchy(const Scene& scene) {
    for (const auto& root : scene.Roots()) {
        CheckObject(*root, scene, nullptr);
    }
}

} // namespace engine
