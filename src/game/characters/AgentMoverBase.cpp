/*
 * Drives the navigation agent in two ways: direct steps along a direction, or a destination the
 * agent walks to by itself. OnCreate fetches the agent that the other methods use without a check,
 * so it must run first, and a derived class overriding it must call it. StepAlong and
 * CountDownStep share a small frame counter that decides which of the two velocities is reported.
 */
#include "characters/AgentMoverBase.h"

#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavAgent.h"

namespace nestwild::characters {

void AgentMoverBase::OnCreate() {
    _agent = Owner().Get<engine::NavAgent>();
    _transform = &GetTransform();
}

float AgentMoverBase::MaxSpeed() const {
    return _agent->Speed();
}

void AgentMoverBase::SetMaxSpeed(float speed) {
    _agent->SetSpeed(speed);
}

int AgentMoverBase::Priority() const {
    return _agent->AvoidancePriority();
}

void AgentMoverBase::SetPriority(int priority) {
    _agent->SetAvoidancePriority(priority);
}

engine::Vector3 AgentMoverBase::StepOrPathVelocity() const {
    return _moveToDirStage > 0 ? _dirVelocity : _agent->Velocity();
}

bool AgentMoverBase::IsWithinStoppingDistance(float slack) const {
    return _agent->RemainingDistance() < _agent->StoppingDistance() + slack;
}

void AgentMoverBase::StepAlong(engine::Vector3 direction) {
    // A zero direction neither turns nor moves the agent and leaves the counter alone, so the last
    // step's velocity runs out by itself.
    if (engine::Approximately(direction, engine::Vector3{0.0f})) {
        return;
    }
    const float deltaTime = Time().DeltaTime();
    _agent->TurnTowards(direction, deltaTime);
    // At speed 4 a direction of length 0.5 gives a velocity of 2, which is 0.04 units in a 0.02
    // second frame.
    _dirVelocity = _agent->Speed() * direction;
    _agent->Move(_dirVelocity * deltaTime);
    // The count goes 2, then 1 after this frame's countdown, so the next frame still reports the
    // step; the following countdown reaches 0 and the path velocity takes over.
    _moveToDirStage = DirectionStepFrames;
}

void AgentMoverBase::CountDownStep() {
    if (_moveToDirStage > 0) {
        --_moveToDirStage;
    }
}

void AgentMoverBase::WalkTo(engine::Vector3 targetPosition) {
    if (!_agent->SetDestination(targetPosition)) {
        engine::Log::Info("Unable set destination to " + engine::ToString(targetPosition));
    }
}

void AgentMoverBase::StopWhereStanding() {
    // Replaces the destination instead of setting the agent's stopped flag, so a later WalkTo
    // needs no resume.
    _agent->SetDestination(_agent->GetTransform().Position());
}

} // namespace nestwild::characters
