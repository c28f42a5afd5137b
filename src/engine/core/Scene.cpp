/*
 * Owns a scene's roots in a vector, while each root stores its own index there. Append writes that
 * index, DetachRoot uses it to find the root without a search and leaves a null behind, and Roots
 * closes such gaps before anyone reads the list.
 */
#include "engine/core/Scene.h"

#include "engine/core/SceneObject.h"

namespace engine {

Scene::Scene(Engine& engine, std::string name) : _engine(engine), _name(std::move(name)) {}

Scene::~Scene() {
    // Children before parents is not needed: each object frees its own subtree.
    while (!_roots.empty()) {
        _roots.pop_back();
    }
}

const std::vector<std::unique_ptr<SceneObject>>& Scene::Roots() const {
    CloseHoles();
    return _roots;
}

void Scene::CloseHoles() const {
    if (!_holes) {
        return;
    }
    std::erase(_roots, nullptr);
    for (std::size_t slot = 0; slot < _roots.size(); ++slot) {
        // Roots behind a hole have moved down and need new indices: with A, null, C, the index of
        // C goes from 2 to 1.
        _roots[slot]->_rootSlot = slot;
    }
    _holes = false;
}

void Scene::Append(std::unique_ptr<SceneObject> object) {
    object->_rootSlot = _roots.size();
    _roots.push_back(std::move(object));
}

SceneObject& Scene::CreateRoot(std::string name, bool held) {
    auto object = std::make_unique<SceneObject>(*this, std::move(name));
    SceneObject& created = *object;
    created._held = held;
    created._activeInTree = !held;
    Append(std::move(object));
    return created;
}

void Scene::AttachRoot(std::unique_ptr<SceneObject> object) {
    object->SetSceneRecursive(this);
    Append(std::move(object));
}

std::unique_ptr<SceneObject> Scene::DetachRoot(SceneObject& object) {
    const std::size_t slot = object._rootSlot;
    // The stored index alone proves nothing, as the object may be in another scene or have a
    // parent; only finding this very object in the slot shows it is a root here.
    if (slot >= _roots.size() || _roots[slot].get() != &object) {
        return nullptr;
    }
    _holes = true;
    return std::move(_roots[slot]);
}

} // namespace engine
