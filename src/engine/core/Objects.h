#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TemplateRef.h"
#include "engine/routines/RoutineScheduler.h"

#include <glm/vec3.hpp>

#include <functional>
#include <string>
#include <vector>

namespace engine {

// Creating, finding and destroying objects. Each call names its engine, or takes
// it from the object it is handed.

// A new empty object in the engine's active scene, active, at the origin.
SceneObject& CreateObject(Engine& engine, std::string name, SceneObject* parent = nullptr);

// An instance of a template, woken before this returns; null (with one error line
// naming the template) when it cannot be built. With a position the rotation is
// the identity; with a parent the template's own local pose is kept.
SceneObject* Instantiate(Engine& engine, const TemplateRef& templateRef);
SceneObject* Instantiate(Engine& engine, const TemplateRef& templateRef, const glm::vec3& position);
SceneObject* Instantiate(const TemplateRef& templateRef, Transform& parent);

// Silenced at once, freed in step 10 (or after `delaySeconds` of scaled time).
void Destroy(Object& object, float delaySeconds = 0.0f);
template <class T> void Destroy(const Ref<T>& ref, float delaySeconds = 0.0f) {
    if (T* target = ref.Get()) {
        if constexpr (std::is_base_of_v<Object, T>) {
            Destroy(static_cast<Object&>(*target), delaySeconds);
        } else {
            Destroy(dynamic_cast<Object&>(*target), delaySeconds);
        }
    }
}

// Moves a root object into the persistent set that scene loads leave alone.
void KeepAlive(SceneObject& object);

// Every root of the active scene and of the persistent set, active or not.
void ForEachRoot(Engine& engine, const std::function<void(SceneObject&)>& visit);

// Components that are a T on active objects, in creation order; the first one.
template <class T> T* FindFirst(Engine& engine) {
    return engine.GetLifecycle().Index().FindFirst<T>();
}

template <class T> std::vector<T*> FindAll(Engine& engine) {
    return engine.GetLifecycle().Index().FindAll<T>();
}

// The same into `found`, reusing its memory (for searches repeated every few frames).
template <class T> void FindAll(Engine& engine, std::vector<T*>& found) {
    engine.GetLifecycle().Index().FindAll<T>(found);
}

// Streams of the engine (see FrameStreams).
[[nodiscard]] Subscription EveryFrame(Engine& engine, std::function<void()> handler);
[[nodiscard]] Subscription EveryPhysicsStep(Engine& engine, std::function<void()> handler);
[[nodiscard]] Subscription AfterEveryFrame(Engine& engine, std::function<void()> handler);
[[nodiscard]] Subscription After(Engine& engine, float seconds, std::function<void()> handler);

// A routine stopped by disposing the subscription: `.OwnedBy(component)` ties it
// to a component's lifetime, `.In(bag)` to a bag.
template <class Callable, class... Args>
[[nodiscard]] Subscription RunCancellable(Engine& engine, Callable&& callable, Args&&... args) {
    return engine.Scheduler().RunCancellable(std::forward<Callable>(callable), std::forward<Args>(args)...);
}

} // namespace engine
