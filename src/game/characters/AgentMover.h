#pragma once

#include "characters/AgentMoverBase.h"

namespace nestwild::characters {

// Moves a walking character through the navigation agent on its object, either
// steered by a direction every frame (the hero under the joystick) or walking to
// a point along a path (visitors, assistants).
class AgentMover : public AgentMoverBase {
public:
    void Reflect(engine::FieldVisitor& visitor) override;
    void OnAfterUpdate() override;

    // The recent direction step or the path velocity.
    engine::Vector3 CurrentVelocity() const { return StepOrPathVelocity(); }
    // The walk to a point is over (or there is none).
    bool IsMoveEnd() const { return IsWithinStoppingDistance(_additionalCheckDistance); }

    // One direction step; its driver calls it every frame while steering.
    void Move(engine::Vector3 direction) { StepAlong(direction); }
    void MoveToPos(engine::Vector3 targetPosition) { WalkTo(targetPosition); }
    // Ends a walk to a point where the character stands.
    void StopMove() { StopWhereStanding(); }
    void Teleport(engine::Vector3 targetPosition);
    // Halt and resume; the path is kept in between.
    void DisableMove();
    void EnableMove();

private:
    float _additionalCheckDistance = 2.3f;
};

} // namespace nestwild::characters
