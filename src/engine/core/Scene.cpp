/*
 * Owns root objects through unique_ptr and hands them over by detach and attach, so a root sits in
 * one scene's list at a time.
 */
#include "engine/core/Scene.h"

#include "engine/core/SceneObject.h"

#include <algorithm>

namespace engine {

Scene::Scene(std::string name) : _name(std::move(name)) {}

Scene::~Scene() {
    // Children before parents is not needed: each object frees its own subtree.
    while (!_roots.empty()) {
        _roots.pop_back();
    }
}

SceneObject& Scene::CreateRoot(std::string name, bool held) {
    auto object = std::make_unique<SceneObject>(*this, std::move(name));
    SceneObject& created = *object;
    created._held = held;
    // Set directly, without a refresh: the new object has no children or components to notify.
    created._activeInTree = !held;
    _roots.push_back(std::move(object));
    return created;
}

void Scene::AttachRoot(std::unique_ptr<SceneObject> object) {
    object->SetSceneRecursive(this);
    _roots.push_back(std::move(object));
}

// The caller becomes the owner. The object's scene pointer still names this scene until it is
// attached elsewhere.
std::unique_ptr<SceneObject> Scene::DetachRoot(SceneObject& object) {
    auto it = std::find_if(_roots.begin(), _roots.end(), [&](const auto& root) { return root.get() == &object; });
    if (it == _roots.end()) {
        return nullptr;
    }
    std::unique_ptr<SceneObject> detached = std::move(*it);
    _roots.erase(it);
    return detached;
}

} // namespace engine
