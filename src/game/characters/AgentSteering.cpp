/*
 * Holds stateless helpers that act on the agent and transform passed in: one limits a turn to what
 * the frame allows, the other reports a refused destination.
 */
#include "characters/AgentSteering.h"

#include "engine/base/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/navigation/NavAgent.h"

namespace nestwild::characters {

void AgentSteering::TurnTowards(engine::Transform& transform, const engine::Vector3& direction,
                                const engine::NavAgent& agent) {
    const engine::Quaternion target = engine::LookRotation(direction, engine::Axis::Up);
    // The limit scales with frame time: 120 degrees per second over 0.02 seconds allows 2.4
    // degrees, so a larger turn is spread over several frames.
    const float maxDegrees = agent.AngularSpeed() * agent.Time().DeltaTime();
    transform.SetRotation(engine::RotateTowards(transform.Rotation(), target, maxDegrees));
}

void AgentSteering::SetDestinationOrLog(engine::NavAgent& agent, const engine::Vector3& targetPosition) {
    if (!agent.SetDestination(targetPosition)) {
        engine::Log::Info("Unable set destination to " + engine::ToString(targetPosition));
    }
}

} // namespace nestwild::characters
