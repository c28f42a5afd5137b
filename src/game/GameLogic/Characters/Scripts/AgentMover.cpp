/*
 * Drives a navigation agent by direction steps or by destinations, and takes it off the mesh for a
 * jump. The agent's own enabled flag serves as the jump state: JumpTo clears it, while
 * JumpBackRoutine, Move and MoveToPos set it again. Queries and StopMove check that flag before
 * they use the path. A direction step also leaves its velocity and a frame countdown behind, which
 * CurrentVelocity reads in preference to the agent's path velocity.
 */
#include "GameLogic/Characters/Scripts/AgentMover.h"

#include "GameLogic/Characters/AgentSteering.h"

#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/data/FieldVisitor.h"
#include "engine/navigation/NavAgent.h"
#include "engine/routines/RoutineWait.h"

namespace Internal::GameLogic::Characters::Scripts {

void AgentMover::Reflect(engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Method("JumpTo", &AgentMover::JumpTo);
    visitor.Method("JumpBack", &AgentMover::JumpBack);
}

void AgentMover::OnCreate() {
    _agent = Owner().Get<engine::NavAgent>();
    _transform = &GetTransform();
    // A stream, not the after-frame hook: the countdown goes on while the mover
    // is disabled or its object inactive, so a stale step never outlives two frames.
    engine::AfterEveryFrame([this] {
        if (_moveToDirStage > 0) {
            --_moveToDirStage;
        }
    }).OwnedBy(*this);
}

// An agent that was authored disabled is switched on before the first walk.
void AgentMover::OnStart() {
    EnableAgent();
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
    if (IsAgentDisabled()) {
        return engine::Vector3{0.0f};
    }
    return _moveToDirStage > 0 ? _dirVelocity : _agent->Velocity();
}

bool AgentMover::IsMoveEnd() const {
    if (IsAgentDisabled()) {
        return false;
    }
    // The slack widens the agent's own stopping distance: with a stopping distance of 0.5, the
    // walk counts as over once less than 0.7 remains.
    return _agent->RemainingDistance() < _agent->StoppingDistance() + MoveEndSlack;
}

void AgentMover::Move(engine::Vector3 direction) {
    if (engine::Approximately(direction, engine::Vector3{0.0f})) {
        return;
    }
    AgentSteering::TurnTowards(*_transform, direction, *_agent);
    // Keeps the length of the direction: speed 4 with a direction of length 0.5 gives 2 units a
    // second, or 0.04 units in a 0.02 s frame.
    _dirVelocity = _agent->Speed() * direction;
    EnableAgent();
    _agent->Move(_dirVelocity * engine::Time::DeltaTime());
    // Set to 2, it drops to 1 after this frame and to 0 after the next, so a reader that runs
    // earlier in the next frame still sees this step.
    _moveToDirStage = DirectionStepFrames;
}

void AgentMover::MoveToPos(engine::Vector3 targetPosition) {
    EnableAgent();
    AgentSteering::SetDestinationOrLog(*_agent, targetPosition);
}

void AgentMover::StopMove() {
    if (IsAgentDisabled()) {
        return;
    }
    _agent->SetDestination(_agent->GetTransform().Position());
}

void AgentMover::JumpTo(engine::Ref<engine::Transform> pos) {
    // Must come before the agent is disabled, since StopMove does nothing once it is off.
    StopMove();
    _agent->SetEnabled(false);
    if (JumpToEvent.HasSubscribers()) {
        JumpToEvent.Raise(pos);
    }
}

void AgentMover::JumpBack() {
    StartRoutine(&AgentMover::JumpBackRoutine);
}

engine::Routine AgentMover::JumpBackRoutine() {
    if (JumpBackEvent.HasSubscribers()) {
        JumpBackEvent.Raise();
    }
    // Until the wait ends the agent stays off, unless a move switches it on sooner; enabling it
    // again is then harmless.
    co_await engine::Seconds(JumpBackSeconds);
    _agent->SetEnabled(true);
}

bool AgentMover::IsAgentDisabled() const {
    return !_agent->Enabled();
}

void AgentMover::EnableAgent() {
    if (IsAgentDisabled()) {
        _agent->SetEnabled(true);
    }
}

} // namespace Internal::GameLogic::Characters::Scripts
