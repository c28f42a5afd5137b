/*
 * Passes movement orders to the mover and switches it on or off with them. A stop that disables
 * the mover lasts until the next Move, which enables it again.
 */
#include "characters/Character.h"

#include "characters/AgentMover.h"

#include "engine/core/Transform.h"
#include "engine/data/FieldVisitor.h"

namespace nestwild::characters {

void Character::Reflect(engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_mover", _mover);
}

void Character::Move(engine::Vector3 pos) {
    if (!_mover->Enabled()) {
        _mover->SetEnabled(true);
    }
    // Despite its name, pos is used as a direction for one step, not as a place to walk to.
    _mover->Move(pos);
}

void Character::Stop(bool isDisabling) {
    if (isDisabling) {
        _mover->SetEnabled(false);
        return;
    }
    // The mover stays enabled here; its own position becomes the destination, which ends the walk.
    _mover->MoveToPos(_mover->GetTransform().Position());
}

} // namespace nestwild::characters
