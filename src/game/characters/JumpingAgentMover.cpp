/*
 * Wraps the base mover's walking with an agent that can be switched off for a jump. The agent's
 * own enabled flag is the only record of being away, so queries and stops test it first, while
 * steering and walking switch it on before they use it. JumpTo turns it off, and JumpBack starts a
 * routine that turns it on again after a wait.
 */
#include "characters/JumpingAgentMover.h"

#include "engine/core/Objects.h"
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
    AgentMoverBase::OnCreate();
    // A stream, not the after-frame hook: the countdown goes on while the mover
    // is disabled or its object inactive, so a stale step never outlives two frames.
    engine::AfterEveryFrame(GetEngine(), [this] { CountDownStep(); }).OwnedBy(*this);
}

void JumpingAgentMover::OnStart() {
    EnableAgent();
}

engine::Vector3 JumpingAgentMover::CurrentVelocity() const {
    if (IsAgentDisabled()) {
        return engine::Vector3{0.0f};
    }
    return StepOrPathVelocity();
}

bool JumpingAgentMover::IsMoveEnd() const {
    if (IsAgentDisabled()) {
        return false;
    }
    return IsWithinStoppingDistance(MoveEndSlack);
}

void JumpingAgentMover::Move(engine::Vector3 direction) {
    // Tested before EnableAgent, so a zero direction sent every frame does not bring a jumping
    // character back onto the mesh.
    if (engine::Approximately(direction, engine::Vector3{0.0f})) {
        return;
    }
    EnableAgent();
    StepAlong(direction);
}

void JumpingAgentMover::MoveToPos(engine::Vector3 targetPosition) {
    EnableAgent();
    WalkTo(targetPosition);
}

void JumpingAgentMover::StopMove() {
    if (IsAgentDisabled()) {
        return;
    }
    StopWhereStanding();
}

void JumpingAgentMover::JumpTo(engine::Ref<engine::Transform> pos) {
    // Stops while the agent is still on: once it is disabled, StopMove returns without doing
    // anything.
    StopMove();
    Agent().SetEnabled(false);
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
    // Steering during the wait may have enabled the agent already; this then just sets the same
    // state again.
    Agent().SetEnabled(true);
}

bool JumpingAgentMover::IsAgentDisabled() const {
    return !Agent().Enabled();
}

void JumpingAgentMover::EnableAgent() {
    if (IsAgentDisabled()) {
        Agent().SetEnabled(true);
    }
}

} // namespace nestwild::characters
