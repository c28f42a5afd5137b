#pragma once

#include "engine/core/ComponentIndex.h"
#include "engine/core/Ref.h"
#include "engine/core/TickList.h"

#include <array>
#include <cstdint>
#include <deque>
#include <vector>

namespace engine {

class Component;
class Object;
class RoutineScheduler;
class SceneObject;

// The component state machine: waking (OnCreate/OnEnable), sleeping (OnDisable),
// the start phase, the three ticking phases and deferred destruction. Every hook
// runs through a guard that logs an escaping exception and ends only that call.
class Lifecycle {
public:
    // Routines owned by components stop with them, on this scheduler.
    explicit Lifecycle(RoutineScheduler& routines) : _routines(routines) {}
    ~Lifecycle();
    Lifecycle(const Lifecycle&) = delete;
    Lifecycle& operator=(const Lifecycle&) = delete;

    void SetObjectActive(SceneObject& object, bool active);
    void HierarchyChanged(SceneObject& object);
    void ComponentAdded(Component& component);
    void ComponentEnabledChanged(Component& component);
    // Ends the held construction of these roots and wakes their trees in one pass,
    // sorted by execution order then file order.
    void Release(const std::vector<SceneObject*>& roots);

    void RunStartPhase();
    void RunPhysicsStep();
    void RunUpdate();
    void RunAfterUpdate();
    void RunQuitting();

    void Destroy(Object& object);
    // Step 10: frees everything requested, including what is requested meanwhile.
    void ProcessDestructions();
    bool HasPendingDestructions() const { return !_destroyQueue.empty(); }

    int TickingCount() const;
    // Every attached component by type, for FindAll and FindFirst.
    const ComponentIndex& Index() const { return _index; }

private:
    RoutineScheduler& _routines;

    void Wake(const std::vector<SceneObject*>& objects);
    void WakeComponent(Component& component);
    void Sleep(const std::vector<SceneObject*>& objects);
    void QueueStart(Component& component);
    void AddTicking(Component& component);
    void RemoveTicking(Component& component);
    // Enabled, active or destroying changed: the tick lists follow.
    void TicksChanged(const Component& component);
    TickList& ListOf(TickHook hook) { return _tick[static_cast<std::size_t>(hook)]; }
    template <class Call> void Tick(TickHook hook, const char* name, Call call);
    void Silence(Component& component);
    void MarkDestroying(SceneObject& object);
    void FreeObject(SceneObject& object);
    void FreeComponent(Component& component);
    void TearDown(Component& component);
    void Forget(Component& component);

    ComponentIndex _index;
    std::vector<Ref<Component>> _startQueue;
    // Started components, one list per ticking hook, each in execution order then
    // creation order. The quitting list holds every started component.
    std::array<TickList, TickHookCount> _tick{TickList(TickHook::PHYSICS_STEP), TickList(TickHook::UPDATE),
                                              TickList(TickHook::AFTER_UPDATE), TickList(TickHook::QUITTING)};
    std::deque<Ref<Object>> _destroyQueue;
    // Scratch of FreeObject, kept for its memory.
    std::vector<Ref<SceneObject>> _subtreeScratch;
    std::vector<Ref<Component>> _componentScratch;
};

} // namespace engine
