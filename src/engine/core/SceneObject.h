#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/Object.h"
#include "engine/core/PoolAllocator.h"
#include "engine/core/Transform.h"
#include "engine/core/TriggerStreams.h"

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class Engine;
class Scene;

// A node of the scene: name, tag, layer, active flag, one transform and its
// components in order. A scene object owns its children and its components.
class SceneObject : public Object {
public:
    using ComponentList = std::vector<std::unique_ptr<Component>, PoolAllocator<std::unique_ptr<Component>>>;
    using ChildList = std::vector<std::unique_ptr<SceneObject>, PoolAllocator<std::unique_ptr<SceneObject>>>;

    SceneObject(Scene& scene, std::string name);
    ~SceneObject() override;

    SceneObject* AsSceneObject() final { return this; }

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return _tag == tag; }
    int Layer() const { return _layer; }
    void SetLayer(int layer) {
        if (layer != _layer) {
            _layer = layer;
            ++_layerChanges;
        }
    }
    // How many times any object's layer has changed: a system that mirrors layers
    // (physics filters by them) compares every object's again only once this moved.
    static std::uint64_t LayerChangeCount() { return _layerChanges; }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInTree() const { return _activeInTree; }
    // Synchronous: OnCreate/OnEnable (or OnDisable) of every affected component
    // run before this returns.
    void SetActive(bool active);
    bool IsDestroying() const { return _destroying; }

    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }
    Scene& GetScene() const { return *_scene; }
    // The engine that runs this object's scene.
    Engine& GetEngine() const;

    SceneObject* Parent() const { return _parent; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    SceneObject& Child(int index) const { return *_children.at(static_cast<std::size_t>(index)); }
    void SetParent(SceneObject* parent, bool worldPositionStays = true);

    // Adds a component; on an active object its OnCreate/OnEnable run before this returns.
    template <class T, class... Args> T& Add(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "Add<T> takes components");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        AddComponent(std::move(component));
        return added;
    }
    // Attaches an already constructed component (the loader builds them by type name).
    Component& AddComponent(std::unique_ptr<Component> component);

    // The first component that is a T (classes and interfaces alike), or null.
    template <class T> T* Get() const {
        if constexpr (std::is_same_v<T, engine::Transform>) {
            return const_cast<engine::Transform*>(&_transform);
        } else {
            for (const auto& component : _components) {
                if (T* match = ComponentTypes::Cast<T>(*component)) {
                    return match;
                }
            }
            return nullptr;
        }
    }

    template <class T> std::vector<T*> GetAll() const {
        std::vector<T*> found;
        for (const auto& component : _components) {
            if (T* match = ComponentTypes::Cast<T>(*component)) {
                found.push_back(match);
            }
        }
        return found;
    }

    // This object first, then its descendants depth first; inactive ones only when asked.
    template <class T> T* GetInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInTree) {
            return nullptr;
        }
        if (T* own = Get<T>()) {
            return own;
        }
        for (const auto& child : _children) {
            if (T* found = child->GetInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }

    template <class T> std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren<T>(found, includeInactive);
        return found;
    }

    // This object first, then its ancestors.
    template <class T> T* GetInParents() const {
        for (const SceneObject* object = this; object != nullptr; object = object->_parent) {
            if (T* found = object->Get<T>()) {
                return found;
            }
        }
        return nullptr;
    }

    const ComponentList& Components() const { return _components; }

    // Trigger streams are made on first use: most objects never have any.
    TriggerStreams& Triggers();
    TriggerStreams* TriggersIfAny() const { return _triggers.get(); }

    // The kinds of trigger hook (one bit each, numbered by the physics world) that
    // no component of this object overrides, as learnt by delivering them: the
    // physics world then skips the object's components for that kind, where a
    // volume in a busy park would read every one of them every step for nothing.
    // Adding a component forgets what was learnt.
    std::uint8_t UnheardTriggerHooks() const { return _unheardTriggerHooks; }
    void SetUnheardTriggerHooks(std::uint8_t kinds) { _unheardTriggerHooks = kinds; }
    // Moves on whenever some object may hear triggers it did not hear before (it
    // forgot what it had learnt, or it has streams now): what was learnt about
    // pairs of objects holds while it stands still.
    static std::uint64_t TriggerHearingChangeCount() { return _triggerHearingChanges; }

private:
    friend class Lifecycle;
    friend class Scene;

    template <class T> void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !_activeInTree) {
            return;
        }
        for (const auto& component : _components) {
            if (T* match = ComponentTypes::Cast<T>(*component)) {
                found.push_back(match);
            }
        }
        for (const auto& child : _children) {
            child->CollectInChildren<T>(found, includeInactive);
        }
    }

    // Recomputes the cached hierarchy flag below this object, appending the
    // objects whose flag changed (pre-order).
    void RefreshActiveInTree(std::vector<SceneObject*>& changed);
    bool ParentActive() const;
    void SetSceneRecursive(Scene* scene);

    std::unique_ptr<SceneObject> DetachChild(SceneObject& child);
    bool IsSelfOrAncestorOf(const SceneObject* object) const;

    static inline std::uint64_t _layerChanges = 0;
    static inline std::uint64_t _triggerHearingChanges = 1; // never 0, which reads "nothing learnt"

    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInTree = false;
    // Set while the loader builds the object's tree: nothing is woken until it is done.
    bool _held = false;
    bool _destroying = false;
    std::uint8_t _unheardTriggerHooks = 0;
    // Beside the flags: a trigger delivery reads both and nothing else of the object.
    std::unique_ptr<TriggerStreams> _triggers;
    Scene* _scene;
    std::size_t _rootSlot = 0; // where the scene holds it while it is a root
    SceneObject* _parent = nullptr;
    Transform _transform;
    ComponentList _components;
    ChildList _children;
};

} // namespace engine
