#pragma once

#include "engine/core/Component.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"

namespace nestwild::ui {

// An image that turns about its own z axis and pulses its size between two
// bounds. Turn and pulse are per frame, not per second. Started and stopped by
// authored bindings.
class SpinningImage : public engine::Component {
public:
    void Reflect(engine::FieldVisitor& visitor) override;

    void StartSpinning();
    void StopSpinning();

private:
    engine::Routine Spin();

    float _originScale = 0.0f;
    float _maxScale = 0.0f;
    float _scaleStep = 0.0f;
    float _rotationSpeed = -4.0f;
    engine::RoutineHandle _spinRoutine;
};

} // namespace nestwild::ui
