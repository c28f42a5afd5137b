#include "characters/AgentMover.h"

#include "characters/AgentSteering.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/data/FieldVisitor.h"
#include "engine/navigation/NavAgent.h"

namespace nestwild::characters {

void AgentMover::Reflect(engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_additionalCheckDistance", _additionalCheckDistance);
}

void AgentMover::OnCreate() {
    _agent = Owner().Get<engine::NavAgent>();
    _transform = &GetTransform();
}

void AgentMover::OnAfterUpdate() {
    // An after-frame hook runs only while the mover is enabled on an active
    // object: disabling the mover (a character told to stop for good) freezes
    // the countdown with it.
    if (_moveToDirStage > 0) {
        --_moveToDirStage;
    }
}

float AgentMover::MaxSpeed() const {
    return _agent->Speed();
}

void AgentMover::SetMaxSpeed(float speed) {
    _agent->SetSpeed(speed);
}

int AgentMover::Priority() const {
    return _agent->AvoidancePriority();
}

void AgentMover::SetPriority(int priority) {
    _agent->SetAvoidancePriority(priority);
}

engine::Vector3 AgentMover::CurrentVelocity() const {
    return _moveToDirStage > 0 ? _dirVelocity : _agent->Velocity();
}

bool AgentMover::IsMoveEnd() const {
    return _agent->RemainingDistance() < _agent->StoppingDistance() + _additionalCheckDistance;
}

void AgentMover::Move(engine::Vector3 direction) {
    if (engine::Approximately(direction, engine::Vector3{0.0f})) {
        return;
    }
    AgentSteering::TurnTowards(*_transform, direction, *_agent);
    _dirVelocity = _agent->Speed() * direction;
    _agent->Move(_dirVelocity * Time().DeltaTime());
    _moveToDirStage = DirectionStepFrames;
}

void AgentMover::MoveToPos(engine::Vector3 targetPosition) {
    AgentSteering::SetDestinationOrLog(*_agent, targetPosition);
}

void AgentMover::StopMove() {
    _agent->SetDestination(_agent->GetTransform().Position());
}

void AgentMover::Teleport(engine::Vector3 targetPosition) {
    // Off and on again: the agent leaves the crowd and re-attaches to the mesh
    // at the new place instead of walking there.
    _agent->SetEnabled(false);
    _transform->SetPosition(targetPosition);
    _agent->SetEnabled(true);
}

void AgentMover::DisableMove() {
    _agent->SetStopped(true);
}

void AgentMover::EnableMove() {
    _agent->SetStopped(false);
}

} // namespace nestwild::characters
