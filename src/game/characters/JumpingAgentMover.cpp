#include "characters/JumpingAgentMover.h"

#include "characters/AgentSteering.h"

#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/data/FieldVisitor.h"
#include "engine/navigation/NavAgent.h"
#include "engine/routines/RoutineWait.h"

namespace nestwild::characters {

void JumpingAgentMover::Reflect(engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Method("JumpTo", &JumpingAgentMover::JumpTo);
    visitor.Method("JumpBack", &JumpingAgentMover::JumpBack);
}

void JumpingAgentMover::OnCreate() {
    _agent = Owner().Get<engine::NavAgent>();
    _transform = &GetTransform();
    // A stream, not the after-frame hook: the countdown goes on while the mover
    // is disabled or its object inactive, so a stale step never outlives two frames.
    engine::AfterEveryFrame(GetEngine(), [this] {
        if (_moveToDirStage > 0) {
            --_moveToDirStage;
        }
    }).OwnedBy(*this);
}

void JumpingAgentMover::OnStart() {
    EnableAgent();
}

float JumpingAgentMover::MaxSpeed() const {
    return _agent->Speed();
}

void JumpingAgentMover::SetMaxSpeed(float speed) {
    _agent->SetSpeed(speed);
}

int JumpingAgentMover::Priority() const {
    return _agent->AvoidancePriority();
}

void JumpingAgentMover::SetPriority(int priority) {
    _agent->SetAvoidancePriority(priority);
}

engine::Vector3 JumpingAgentMover::CurrentVelocity() const {
    if (IsAgentDisabled()) {
        return engine::Vector3{0.0f};
    }
    return _moveToDirStage > 0 ? _dirVelocity : _agent->Velocity();
}

bool JumpingAgentMover::IsMoveEnd() const {
    if (IsAgentDisabled()) {
        return false;
    }
    return _agent->RemainingDistance() < _agent->StoppingDistance() + MoveEndSlack;
}

void JumpingAgentMover::Move(engine::Vector3 direction) {
    if (engine::Approximately(direction, engine::Vector3{0.0f})) {
        return;
    }
    AgentSteering::TurnTowards(*_transform, direction, *_agent);
    _dirVelocity = _agent->Speed() * direction;
    EnableAgent();
    _agent->Move(_dirVelocity * Time().DeltaTime());
    _moveToDirStage = DirectionStepFrames;
}

void JumpingAgentMover::MoveToPos(engine::Vector3 targetPosition) {
    EnableAgent();
    AgentSteering::SetDestinationOrLog(*_agent, targetPosition);
}

void JumpingAgentMover::StopMove() {
    if (IsAgentDisabled()) {
        return;
    }
    _agent->SetDestination(_agent->GetTransform().Position());
}

void JumpingAgentMover::JumpTo(engine::Ref<engine::Transform> pos) {
    StopMove();
    _agent->SetEnabled(false);
    if (JumpToEvent.HasSubscribers()) {
        JumpToEvent.Raise(pos);
    }
}

void JumpingAgentMover::JumpBack() {
    StartRoutine(&JumpingAgentMover::JumpBackRoutine);
}

engine::Routine JumpingAgentMover::JumpBackRoutine() {
    if (JumpBackEvent.HasSubscribers()) {
        JumpBackEvent.Raise();
    }
    co_await engine::Seconds(JumpBackSeconds);
    _agent->SetEnabled(true);
}

bool JumpingAgentMover::IsAgentDisabled() const {
    return !_agent->Enabled();
}

void JumpingAgentMover::EnableAgent() {
    if (IsAgentDisabled()) {
        _agent->SetEnabled(true);
    }
}

} // namespace nestwild::characters
