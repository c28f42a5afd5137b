/*
 * Keeps a tree of owned nodes consistent while objects change parent, activity or components. A
 * change of parent or components updates the links and cached values here first and only then
 * tells the engine's Lifecycle, so the code it runs sees the finished tree. Ownership travels as a
 * unique_ptr from the old parent or scene to the new one.
 */
#include "engine/core/SceneObject.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"

#include <algorithm>
#include <cassert>

namespace engine {

SceneObject::SceneObject(Scene& scene, std::string name) : _name(std::move(name)), _scene(&scene), _transform(*this) {}

SceneObject::~SceneObject() {
    // Children go first so that none outlives the transform it hangs from.
    _children.clear();
    // Components go while the name, transform and scene pointer still exist, so their destructors
    // can still read the owner.
    _components.clear();
}

bool SceneObject::ParentActive() const {
    return _parent == nullptr || _parent->_activeInTree;
}

// The flag is set before the children are visited because each child reads it through
// ParentActive: once a parent is switched off, a child that is itself active computes true &&
// false.
void SceneObject::RefreshActiveInTree(std::vector<SceneObject*>& changed) {
    const bool now = _activeSelf && !_held && ParentActive();
    if (now != _activeInTree) {
        _activeInTree = now;
        changed.push_back(this);
    }
    for (auto& child : _children) {
        child->RefreshActiveInTree(changed);
    }
}

Engine& SceneObject::GetEngine() const {
    return _scene->GetEngine();
}

void SceneObject::SetActive(bool active) {
    if (active == _activeSelf) {
        return;
    }
    GetEngine().GetLifecycle().SetObjectActive(*this, active);
}

void SceneObject::SetSceneRecursive(Scene* scene) {
    _scene = scene;
    for (auto& child : _children) {
        child->SetSceneRecursive(scene);
    }
}

// `child` must be a direct child. It keeps its scene pointer, and dropping the returned pointer
// destroys it.
std::unique_ptr<SceneObject> SceneObject::DetachChild(SceneObject& child) {
    auto it = std::find_if(_children.begin(), _children.end(), [&](const auto& c) { return c.get() == &child; });
    assert(it != _children.end());
    std::unique_ptr<SceneObject> detached = std::move(*it);
    _children.erase(it);
    detached->_parent = nullptr;
    return detached;
}

// Null gives false, which lets SetParent(nullptr) go on to make the object a root.
bool SceneObject::IsSelfOrAncestorOf(const SceneObject* object) const {
    for (const SceneObject* up = object; up != nullptr; up = up->_parent) {
        if (up == this) {
            return true;
        }
    }
    return false;
}

void SceneObject::SetParent(SceneObject* parent, bool worldPositionStays) {
    if (parent == _parent) {
        return;
    }
    // Authored content can ask for this (a template placed inside one it holds,
    // then snapped somewhere): it is refused, never an abort.
    if (IsSelfOrAncestorOf(parent)) {
        Log::EngineError("'" + parent->_name + "' cannot become the parent of '" + _name +
                         "': it is that object or inside it; '" + _name + "' stays where it was");
        return;
    }
    // Read before the detach, since world values follow the current parent chain.
    const glm::vec3 worldPosition = _transform.Position();
    const glm::quat worldRotation = _transform.Rotation();
    const glm::vec3 worldScale = _transform.LossyScale();

    // This object is kept alive by `self` alone until it is attached again.
    std::unique_ptr<SceneObject> self = _parent ? _parent->DetachChild(*this) : _scene->DetachRoot(*this);
    if (parent != nullptr) {
        self->SetSceneRecursive(parent->_scene);
        self->_parent = parent;
        parent->_children.push_back(std::move(self));
    } else {
        _scene->AttachRoot(std::move(self));
    }

    if (worldPositionStays) {
        _transform.SetPosition(worldPosition);
        _transform.SetRotation(worldRotation);
        // The parent's scale is divided out per axis: world 2 under parent 4 gives local 0.5, and
        // a zero parent axis gives 0 instead of a division by zero.
        const glm::vec3 parentScale = parent ? parent->_transform.LossyScale() : glm::vec3(1.0f);
        _transform.SetLocalScale(glm::vec3(parentScale.x != 0.0f ? worldScale.x / parentScale.x : 0.0f,
                                           parentScale.y != 0.0f ? worldScale.y / parentScale.y : 0.0f,
                                           parentScale.z != 0.0f ? worldScale.z / parentScale.z : 0.0f));
    } else {
        _transform.InvalidateWorld();
    }
    GetEngine().GetLifecycle().HierarchyChanged(*this);
}

Component& SceneObject::AddComponent(std::unique_ptr<Component> component) {
    component->_owner = this;
    // The new component may override a hook the others lack; the counter moves only if something
    // had been learnt.
    if (_unheardTriggerHooks != 0) {
        _unheardTriggerHooks = 0;
        ++_triggerHearingChanges;
    }
    Component& added = *component;
    _components.push_back(std::move(component));
    GetEngine().GetLifecycle().ComponentAdded(added);
    return added;
}

TriggerStreams& SceneObject::Triggers() {
    if (!_triggers) {
        _triggers = std::make_unique<TriggerStreams>();
        ++_triggerHearingChanges;
    }
    return *_triggers;
}

} // namespace engine
