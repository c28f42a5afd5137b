#pragma once

#include "engine/math/Vector3.h"

namespace engine {
class NavAgent;
class Transform;
} // namespace engine

namespace nestwild::characters {

// What both agent movers do alike: the turn of a direction step and the line
// written when the mesh refuses a destination.
class AgentSteering {
public:
    // Turns `transform` toward `direction` (world up kept up) by no more than the
    // agent's angular speed allows in this frame, so a joystick flick swings the
    // character round instead of snapping it.
    static void TurnTowards(engine::Transform& transform, const engine::Vector3& direction,
                            const engine::NavAgent& agent);

    // Asks the agent to walk to `targetPosition`; a refusal is only logged, and the
    // character stays where the agent left it.
    static void SetDestinationOrLog(engine::NavAgent& agent, const engine::Vector3& targetPosition);
};

} // namespace nestwild::characters
