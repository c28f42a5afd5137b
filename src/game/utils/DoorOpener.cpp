/*
 * Keeps a list of the objects inside the trigger and drives the door from it: entering opens the
 * door, and leaving or being destroyed closes it once the list is empty.
 */
#include "utils/DoorOpener.h"

#include "utils/Door.h"

#include "engine/core/SceneObject.h"
#include "engine/data/FieldVisitor.h"
#include "engine/physics/Collider.h"

#include <algorithm>

namespace nestwild::utils {

void DoorOpener::Reflect(engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_door", _door);
}

void DoorOpener::OnCreate() {
    _objects.clear();
}

void DoorOpener::OnTriggerEntered(engine::Collider& other) {
    const engine::Ref<engine::SceneObject> object(other.Owner());
    // A second collider of a listed object adds no entry, so one erase is enough to take the
    // object out.
    if (std::find(_objects.begin(), _objects.end(), object) == _objects.end()) {
        _objects.push_back(object);
    }
    _door->SetIsOpen(true);
}

void DoorOpener::OnTriggerExited(engine::Collider& other) {
    const auto found = std::find(_objects.begin(), _objects.end(), engine::Ref<engine::SceneObject>(other.Owner()));
    if (found != _objects.end()) {
        _objects.erase(found);
    }
    CloseIfEmpty();
}

void DoorOpener::OnUpdate() {
    // The door is closed only after a sweep that removed something, so an empty trigger does not
    // keep overriding a door opened by other code.
    if (std::erase_if(_objects, [](const engine::Ref<engine::SceneObject>& object) { return !object.Alive(); }) > 0) {
        CloseIfEmpty();
    }
}

void DoorOpener::CloseIfEmpty() {
    if (_objects.empty()) {
        _door->SetIsOpen(false);
    }
}

} // namespace nestwild::utils
