/*
 * Flies transforms to an end point, one routine per flight. Both Move forms lead to StartFlight,
 * which launches Fly and returns the duration without waiting for the landing. Fly fixes the
 * starting position, rotation and scale once but reads the end point on every frame, so a moving
 * destination is followed. Flights share only the mover's settings, so several can be under way
 * together.
 */
#include "items/TransformMover.h"

#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/routines/RoutineWait.h"

namespace nestwild::items {

void TransformMover::Reflect(engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_moveDuration", _moveDuration);
    visitor.Field("_moveCurve", _moveCurve);
    visitor.Field("_high", _high);
    // The visitor gets this exact spelling, which differs from the member's; changing the string
    // changes the field's name for whatever the visitor serves.
    visitor.Field("_hightCurve", _heightCurve);
    visitor.Field("_finishScale", _finishScale);
    visitor.Field("_scaleCurve", _scaleCurve);
}

float TransformMover::Move(engine::Transform& target, engine::Transform& startPoint, engine::Transform& endPoint) {
    return StartFlight(target, startPoint.Position(), endPoint);
}

float TransformMover::Move(engine::Transform& target, engine::Transform& endPoint) {
    return StartFlight(target, target.Position(), endPoint);
}

float TransformMover::StartFlight(engine::Transform& target, const glm::vec3& start, engine::Transform& endPoint) {
    engine::RunCancellable(
        GetEngine(),
        [this](engine::Ref<engine::Transform> flown, glm::vec3 from, engine::Ref<engine::Transform> to) {
            return Fly(flown, from, to);
        },
        engine::Ref<engine::Transform>(target), start, engine::Ref<engine::Transform>(endPoint))
        .OwnedBy(*this);
    return _moveDuration;
}

engine::Routine TransformMover::Fly(engine::Ref<engine::Transform> target, glm::vec3 start,
                                    engine::Ref<engine::Transform> endPoint) {
    const engine::Quaternion startRotation = target->Rotation();
    const glm::vec3 startScale = target->LocalScale();
    float elapsed = 0.0f;
    // The duration is read on every step: an upgrade that speeds the machine up
    // also shortens the flights already under way.
    while (elapsed < _moveDuration) {
        elapsed += Time().DeltaTime();
        // The thing flown or its destination may be destroyed mid-flight (an item
        // used up, a paddock sold); the flight just ends there.
        if (!target || !endPoint) {
            co_return;
        }
        // The last step can pass 1: a duration of 0.5 with 0.48 elapsed and a frame of 0.04 gives
        // 1.04, and the curves receive that value as it is.
        const float t = elapsed / _moveDuration;
        const float along = _moveCurve.Evaluate(t);
        // The arc is added on top of the straight path, so it lifts the target without altering
        // its progress: a _high of 2 and a curve value of 0.5 raise it by 1.
        const glm::vec3 arc{0.0f, _high * _heightCurve.Evaluate(t), 0.0f};
        const glm::vec3 position = engine::Lerp(start, endPoint->Position(), along) + arc;
        target->SetPositionAndRotation(position, engine::Lerp(startRotation, endPoint->Rotation(), along));
        target->SetLocalScale(engine::LerpUnclamped(startScale, _finishScale, _scaleCurve.Evaluate(t)));
        co_await engine::NextFrame();
    }
}

} // namespace nestwild::items
