#pragma once

#include "characters/AgentMoverBase.h"

#include "engine/events/Event.h"
#include "engine/routines/Routine.h"

namespace nestwild::characters {

// The agent mover of characters that can jump off the mesh and back. Between a
// jump away and the return the agent is disabled, and every query and stop
// answers as for a character standing still instead of touching the agent;
// steering or walking somewhere brings the agent back at once.
class JumpingAgentMover : public AgentMoverBase {
public:
    // Raised with the jump target once the agent is off; the subscriber shows the jump.
    engine::Event<engine::Ref<engine::Transform>> JumpToEvent{"JumpToEvent"};
    // Raised as the jump back begins; the agent returns a little later.
    engine::Event<> JumpBackEvent{"JumpBackEvent"};

    void Reflect(engine::FieldVisitor& visitor) override;
    void OnCreate() override;
    void OnStart() override;

    // Zero while the agent is off; otherwise the recent direction step or the path velocity.
    engine::Vector3 CurrentVelocity() const;
    // Never true while the agent is off: a jumping character has not arrived anywhere.
    bool IsMoveEnd() const;

    void Move(engine::Vector3 direction);
    void MoveToPos(engine::Vector3 targetPosition);
    void StopMove();

    void JumpTo(engine::Ref<engine::Transform> pos);
    void JumpBack();

private:
    static constexpr float MoveEndSlack = 0.2f;
    // Long enough for the landing the subscriber of JumpBackEvent shows.
    static constexpr float JumpBackSeconds = 0.8f;

    bool IsAgentDisabled() const;
    void EnableAgent();
    engine::Routine JumpBackRoutine();
};

} // namespace nestwild::characters
