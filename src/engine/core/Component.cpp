/*
 * Reaches the transform, engine, clock and scheduler through the component's owner, so those calls
 * need an attached component. Enabling and the routine check also work without an owner: the first
 * just records the flag, the second refuses and logs an error.
 */
#include "engine/core/Component.h"

#include "engine/base/Log.h"
#include "engine/core/ComponentIndex.h"
#include "engine/core/Engine.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeName.h"

#include <typeinfo>

namespace engine {

namespace {
std::uint64_t nextSequence = 1;
}

Component::Component() : _sequence(nextSequence++) {}

Component::~Component() {
    // Null when the component was never indexed, was already removed, or outlived its index, whose
    // destructor clears this pointer.
    if (_index != nullptr) {
        _index->Remove(*this);
    }
}

Transform& Component::GetTransform() const {
    return _owner->GetTransform();
}

Engine& Component::GetEngine() const {
    return _owner->GetEngine();
}

engine::Time& Component::Time() const {
    return GetEngine().Time();
}

RoutineScheduler& Component::Scheduler() const {
    return GetEngine().Scheduler();
}

void Component::SetEnabled(bool enabled) {
    if (enabled == _enabled) {
        return;
    }
    _enabled = enabled;
    // The flag is already stored, so the lifecycle sees the new value.
    if (_owner != nullptr) {
        GetEngine().GetLifecycle().ComponentEnabledChanged(*this);
    }
}

void Component::Reflect(FieldVisitor& /*visitor*/) {}

std::string Component::TypeName() const {
    return DemangledName(typeid(*this));
}

bool Component::CanStartRoutine() const {
    if (_owner != nullptr && _owner->ActiveInTree() && !_destroying) {
        return true;
    }
    Log::EngineError("Cannot start a routine on " + TypeName() + " of '" + (_owner ? _owner->Name() : "") +
                     "': its object is inactive");
    return false;
}

} // namespace engine
