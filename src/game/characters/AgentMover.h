#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class NavAgent;
}

namespace nestwild::characters {

// Moves a walking character through the navigation agent on its object, either
// steered by a direction every frame (the hero under the joystick) or walking to
// a point along a path (visitors, assistants).
class AgentMover : public engine::Component {
public:
    void Reflect(engine::FieldVisitor& visitor) override;
    void OnCreate() override;
    void OnAfterUpdate() override;

    float MaxSpeed() const;
    void SetMaxSpeed(float speed);
    int Priority() const;
    void SetPriority(int priority);

    // The last direction step while one happened in this frame or the one before,
    // otherwise the agent's path velocity: the animator sees the steering at once
    // whichever order the components run in.
    engine::Vector3 CurrentVelocity() const;
    // The walk to a point is over (or there is none).
    bool IsMoveEnd() const;

    // One direction step; its driver calls it every frame while steering. The
    // direction is not normalised: a half-pushed stick walks at half speed.
    void Move(engine::Vector3 direction);
    void MoveToPos(engine::Vector3 targetPosition);
    // Ends a walk to a point where the character stands.
    void StopMove();
    void Teleport(engine::Vector3 targetPosition);
    // Halt and resume; the path is kept in between.
    void DisableMove();
    void EnableMove();

private:
    // Frames a direction step counts as the current velocity.
    static constexpr int DirectionStepFrames = 2;

    float _additionalCheckDistance = 2.3f;
    engine::Ref<engine::NavAgent> _agent;
    engine::Transform* _transform = nullptr;
    engine::Vector3 _dirVelocity{0.0f};
    int _moveToDirStage = 0;
};

} // namespace nestwild::characters
