#include "ui/SpinningImage.h"

#include "engine/core/Transform.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Quaternion.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/routines/RoutineWait.h"

namespace nestwild::ui {

void SpinningImage::Reflect(engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_originScale", _originScale);
    visitor.Field("_maxScale", _maxScale);
    visitor.Field("_scaleStep", _scaleStep);
    visitor.Field("_rotationSpeed", _rotationSpeed);
    visitor.Method("StartSpining", &SpinningImage::StartSpinning);
    visitor.Method("StopSpining", &SpinningImage::StopSpinning);
}

void SpinningImage::StartSpinning() {
    // A second start while spinning would run two spins at twice the speed.
    if (IsRoutineRunning(_spinRoutine)) {
        return;
    }
    _spinRoutine = StartRoutine(&SpinningImage::Spin);
}

void SpinningImage::StopSpinning() {
    StopRoutine(_spinRoutine);
    _spinRoutine = {};
}

engine::Routine SpinningImage::Spin() {
    float step = _scaleStep;
    engine::Transform& transform = GetTransform();
    while (true) {
        transform.SetLocalRotation(transform.LocalRotation() *
                                   engine::AngleAxis(_rotationSpeed, engine::Axis::Forward));
        engine::Vector3 scale = transform.LocalScale();
        scale.x += step;
        scale.y += step;
        transform.SetLocalScale(scale);
        // The pulse turns round only once both axes are past a bound, so a
        // scale authored out of proportion still swings.
        if (scale.x > _maxScale && scale.y > _maxScale) {
            step = -step;
        } else if (scale.x < _originScale && scale.y < _originScale) {
            step = -step;
        }
        co_await engine::NextFrame();
    }
}

} // namespace nestwild::ui
