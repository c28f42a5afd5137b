#include "characters/AgentMover.h"

#include "engine/core/Transform.h"
#include "engine/data/FieldVisitor.h"
#include "engine/navigation/NavAgent.h"

namespace nestwild::characters {

void AgentMover::Reflect(engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_additionalCheckDistance", _additionalCheckDistance);
}

void AgentMover::OnAfterUpdate() {
    // An after-frame hook runs only while the mover is enabled on an active
    // object: disabling the mover (a character told to stop for good) freezes
    // the countdown with it.
    CountDownStep();
}

void AgentMover::Teleport(engine::Vector3 targetPosition) {
    // Off and on again: the agent leaves the crowd and re-attaches to the mesh
    // at the new place instead of walking there.
    Agent().SetEnabled(false);
    MoverTransform().SetPosition(targetPosition);
    Agent().SetEnabled(true);
}

void AgentMover::DisableMove() {
    Agent().SetStopped(true);
}

void AgentMover::EnableMove() {
    Agent().SetStopped(false);
}

} // namespace nestwild::characters
