#pragma once

#include "engine/core/Object.h"
#include "engine/core/TickList.h"
#include "engine/events/Event.h"
#include "engine/events/SubscriptionBag.h"
#include "engine/routines/RoutineScheduler.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>

namespace engine {

class Collider;
class Engine;
class Time;
class ComponentIndex;
class FieldVisitor;
class SceneObject;
class Transform;

// Behaviour attached to a scene object. The engine calls the hooks in the frame
// order of the engine contract; game components override the ones they need.
class Component : public Object {
public:
    Component();
    ~Component() override;

    Component* AsComponent() final { return this; }

    SceneObject& Owner() const { return *_owner; }
    Transform& GetTransform() const;
    // The engine running this component's object: its clock, scenes and routines.
    Engine& GetEngine() const;
    engine::Time& Time() const;
    RoutineScheduler& Scheduler() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and not being destroyed.
    bool IsActiveAndEnabled() const { return _live && !_destroying; }
    bool IsDestroying() const { return _destroying; }
    bool IsStarted() const { return _started; }

    // Authored fields and callable methods, base class first.
    virtual void Reflect(FieldVisitor& visitor);
    // Lower runs first in every phase; ties keep file or creation order.
    virtual int ExecutionOrder() const { return 0; }
    // The name log lines use for this component's type.
    virtual std::string TypeName() const;

    // Subscriptions owned by this component are disposed when it is destroyed.
    SubscriptionBag& LifetimeBag() { return _lifetime; }

    template <class Handler, class... Args> void Listen(Event<Args...>& event, Handler&& handler) {
        event.Subscribe(std::forward<Handler>(handler)).OwnedBy(*this);
    }

    // A routine of this component: stopped when the object is deactivated or
    // destroyed. Starting one on an inactive object starts nothing and logs an error.
    template <class Callable, class... Args> RoutineHandle StartRoutine(Callable&& callable, Args&&... args) {
        if (!CanStartRoutine()) {
            return {};
        }
        return Scheduler().Start(Id(), std::forward<Callable>(callable), std::forward<Args>(args)...);
    }

    // A member function as the routine body: StartRoutine(&Mover::Fly, item, target).
    template <class Class, class... Params, class... Args>
    RoutineHandle StartRoutine(Routine (Class::*body)(Params...), Args&&... args) {
        if (!CanStartRoutine()) {
            return {};
        }
        Class* self = static_cast<Class*>(this);
        return Scheduler().Start(
            Id(), [self, body](Params... params) { return (self->*body)(std::move(params)...); },
            std::forward<Args>(args)...);
    }

    void StopRoutine(RoutineHandle handle) { Scheduler().Stop(handle); }
    void StopAllRoutines() { Scheduler().StopOwnedBy(Id()); }
    bool IsRoutineRunning(RoutineHandle handle) const { return Scheduler().IsRunning(handle); }

    // Lifecycle hooks. The ticking ones left as they are here say so when first
    // called, and the engine stops calling them.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnPhysicsStep() { LeaveHookUnused(); }
    virtual void OnUpdate() { LeaveHookUnused(); }
    virtual void OnAfterUpdate() { LeaveHookUnused(); }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Left as they are here they say so too: an object none of whose components
    // hears a kind of trigger hook is skipped for it (see SceneObject).
    virtual void OnTriggerEntered(Collider& /*other*/) { LeaveHookUnused(); }
    virtual void OnTriggerStaying(Collider& /*other*/) { LeaveHookUnused(); }
    virtual void OnTriggerExited(Collider& /*other*/) { LeaveHookUnused(); }
    virtual void OnPointerPressed() {}
    virtual void OnPointerReleased() {}
    virtual void OnQuitting() { LeaveHookUnused(); }

    // Order key within a phase: execution order, then creation order.
    std::uint64_t Sequence() const { return _sequence; }

    // The slot of a component in no tick list.
    static constexpr std::uint32_t NotTicking = 0xFFFFFFFFu;
    // Set by a ticking hook left as the base class has it: the engine clears it
    // before each call and reads it after, without touching the component again.
    static bool& HookLeftUnused() { return hookLeftUnused; }

private:
    friend class Lifecycle;
    friend class SceneObject;
    friend class TickList;
    friend class ComponentIndex;
    friend class ComponentTypes;

    bool CanStartRoutine() const;
    static void LeaveHookUnused() { hookLeftUnused = true; }
    static inline bool hookLeftUnused = false;

    SceneObject* _owner = nullptr;
    std::uint64_t _sequence;
    bool _enabled = true;
    bool _created = false; // OnCreate has run
    bool _live = false;    // OnEnable has run and OnDisable not since
    bool _started = false; // OnStart has run
    bool _startQueued = false;
    bool _destroying = false;         // Destroy was requested: silenced until freed in step 10
    ComponentIndex* _index = nullptr; // the index that lists it, while attached
    std::uint32_t _indexType = 0;
    std::uint32_t _indexSlot = 0;
    std::array<std::uint32_t, TickHookCount> _tickSlots{NotTicking, NotTicking, NotTicking, NotTicking};
    SubscriptionBag _lifetime;
};

} // namespace engine
