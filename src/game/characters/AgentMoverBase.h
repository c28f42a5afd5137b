#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
// Complete: the Ref to the agent names its type.
#include "engine/navigation/NavAgent.h"

namespace engine {
class Transform;
} // namespace engine

namespace nestwild::characters {

// What both agent movers do alike over the navigation agent on their object:
// speed and priority, the direction step of a steered character (turned toward
// and walked, counted as the velocity for two frames), the walk to a point and
// its end. Each mover decides when these run; the base registers nothing.
class AgentMoverBase : public engine::Component {
public:
    void OnCreate() override;

    float MaxSpeed() const;
    void SetMaxSpeed(float speed);
    int Priority() const;
    void SetPriority(int priority);

protected:
    engine::NavAgent& Agent() const { return *_agent; }
    engine::Transform& MoverTransform() const { return *_transform; }

    // The last direction step while one happened in this frame or the one before,
    // otherwise the agent's path velocity: the animator sees the steering at once
    // whichever order the components run in.
    engine::Vector3 StepOrPathVelocity() const;
    // Within `slack` of the stopping distance of the walk's end (or no walk).
    bool IsWithinStoppingDistance(float slack) const;
    // One direction step: turn, then walk. The direction is not normalised: a
    // half-pushed stick walks at half speed.
    void StepAlong(engine::Vector3 direction);
    // Called once a frame after the frame's steps.
    void CountDownStep();
    // A refusal of the mesh is only logged; the character stays where it is.
    void WalkTo(engine::Vector3 targetPosition);
    void StopWhereStanding();

private:
    // Frames a direction step counts as the current velocity.
    static constexpr int DirectionStepFrames = 2;

    engine::Ref<engine::NavAgent> _agent;
    engine::Transform* _transform = nullptr;
    engine::Vector3 _dirVelocity{0.0f};
    int _moveToDirStage = 0;
};

} // namespace nestwild::characters
