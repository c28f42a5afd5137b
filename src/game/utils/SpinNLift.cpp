/*
 * Runs up to two independent routines that animate the object in local space, one turning it and
 * one moving it between two heights. OnStart works out the end points and the turn first, because
 * the routines read them as they run. Each routine takes one step per frame and ends when it finds
 * its object inactive in the hierarchy.
 */
#include "utils/SpinNLift.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Quaternion.h"
#include "engine/routines/RoutineWait.h"

namespace nestwild::utils {

void SpinNLift::Reflect(engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_spinSpeed", _spinSpeed);
    visitor.Field("_maxUpLift", _maxUpLift);
    visitor.Field("_liftTime", _liftTime);
    visitor.Field("_liftCurve", _liftCurve);
}

void SpinNLift::OnStart() {
    _originPos = GetTransform().LocalPosition();
    _maxPos = _originPos + engine::Vector3{0.0f, _maxUpLift, 0.0f};
    _spinVector = engine::Vector3{0.0f, _spinSpeed, 0.0f};
    if (_spinSpeed != 0.0f) {
        StartRoutine(&SpinNLift::Spin);
    }
    // Lift divides by the lift time, so zero must not get through; a zero height would leave
    // nothing to move.
    if (_liftTime != 0.0f && _maxUpLift != 0.0f) {
        StartRoutine(&SpinNLift::Lift);
    }
}

engine::Routine SpinNLift::Spin() {
    engine::Transform& transform = GetTransform();
    const engine::Quaternion turn = engine::EulerDegrees(_spinVector);
    while (Owner().ActiveInTree()) {
        // No time factor is applied: -4 degrees per frame makes 240 degrees per second at 60
        // frames.
        transform.SetLocalRotation(transform.LocalRotation() * turn);
        co_await engine::NextFrame();
    }
}

engine::Routine SpinNLift::Lift() {
    engine::Transform& transform = GetTransform();
    bool movingUp = true;
    float time = 0.0f;
    while (Owner().ActiveInTree()) {
        if (time >= _liftTime) {
            time = 0.0f;
            movingUp = !movingUp;
        }
        time += Time().DeltaTime();
        // The clamp keeps the object between the two ends, even if the curve overshoots or the
        // last frame carries the time past _liftTime.
        const float share = engine::Clamp01(_liftCurve.Evaluate(time / _liftTime));
        const engine::Vector3& from = movingUp ? _originPos : _maxPos;
        const engine::Vector3& to = movingUp ? _maxPos : _originPos;
        transform.SetLocalPosition(from + (to - from) * share);
        co_await engine::NextFrame();
    }
}

} // namespace nestwild::utils
