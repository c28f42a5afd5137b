/*
 * Ties a scene object's life to one machine event: creation looks up the event for the trigger
 * action, and its first raise destroys the object and then this component. With a NONE trigger
 * there is no event, so nothing is subscribed.
 */
#include "machines/DestroyOnMachineEvent.h"

#include "machines/Machine.h"
#include "machines/MachineActions.h"

#include "engine/core/Objects.h"
#include "engine/data/FieldVisitor.h"

namespace nestwild::machines {

void DestroyOnMachineEvent::Reflect(engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_machine", _machine);
    visitor.Field("_triggerAction", _triggerAction);
    visitor.Field("_objectToDestroy", _objectToDestroy);
}

void DestroyOnMachineEvent::OnCreate() {
    if (engine::Event<Machine&>* trigger = MachineActions::EventOf(*_machine, _triggerAction)) {
        Listen(*trigger, [this](Machine& /*machine*/) { OnMachineEvent(); });
    }
}

void DestroyOnMachineEvent::OnMachineEvent() {
    engine::Destroy(_objectToDestroy);
    // Destroying this component ends its subscription at once.
    engine::Destroy(*this);
}

} // namespace nestwild::machines
