/*
 * Switches the collider object on at each creation event of the machine and never switches it off.
 */
#include "machines/SmoothCreateCollider.h"

#include "machines/Machine.h"

#include "engine/core/SceneObject.h"
#include "engine/data/FieldVisitor.h"

namespace nestwild::machines {

void SmoothCreateCollider::Reflect(engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_machine", _machine);
    visitor.Field("_colliderObject", _colliderObject);
}

void SmoothCreateCollider::OnCreate() {
    // Subscribed in OnCreate so that the listener is in place for the replay at start.
    Listen(_machine->CreateMachineEvent, [this](Machine& /*machine*/) { _colliderObject->SetActive(true); });
}

} // namespace nestwild::machines
