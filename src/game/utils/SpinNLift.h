#pragma once

#include "engine/core/Component.h"
#include "engine/math/Curve.h"
#include "engine/math/Vector3.h"
#include "engine/routines/Routine.h"

namespace nestwild::utils {

// A decoration that spins about its up axis and bobs up and down. The spin is
// per frame, not per second. Both start on start only: switching the object off
// ends them for good.
class SpinNLift : public engine::Component {
public:
    void Reflect(engine::FieldVisitor& visitor) override;
    void OnStart() override;

private:
    engine::Routine Spin();
    engine::Routine Lift();

    float _spinSpeed = -4.0f;
    float _maxUpLift = 4.0f;
    // Seconds for one way of the bob.
    float _liftTime = 1.0f;
    // Eases each half of the bob, over its normalised time.
    engine::Curve _liftCurve;
    engine::Vector3 _originPos{0.0f};
    engine::Vector3 _maxPos{0.0f};
    engine::Vector3 _spinVector{0.0f};
};

} // namespace nestwild::utils
