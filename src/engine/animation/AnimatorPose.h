#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <string>

namespace engine {

class Animator;
class Transform;

// Shows a bool parameter of the Animator on the same object as a pose: a gate
// swings open when "IsOpen" is set. The pose is the target's local position,
// rotation (Euler degrees, as in files) and scale, blended from the "off" pose to
// the "on" pose over `blendSeconds` of scaled time (0 snaps). It starts in the
// pose of the parameter's value at start, without blending in.
//
// It runs after game components (execution order 1000), in the after-frame step,
// so a parameter set anywhere before that shows in the same frame. The target is
// written only while the pose changes, so a resting pose costs physics and
// navigation nothing and leaves a moved target alone.
class AnimatorPose : public Component {
public:
    void Reflect(FieldVisitor& visitor) override;
    int ExecutionOrder() const override { return 1000; }

    void OnStart() override;
    void OnAfterUpdate() override;

    // 0 in the off pose, 1 in the on pose, in between while blending.
    float Weight() const { return _weight; }

private:
    bool ReadParameter() const;
    void Apply();

    std::string _parameter;
    Vector3 _offPosition{0.0f};
    Vector3 _onPosition{0.0f};
    Quaternion _offRotation = IdentityRotation;
    Quaternion _onRotation = IdentityRotation;
    Vector3 _offScale{1.0f};
    Vector3 _onScale{1.0f};
    // Never set means this object's own transform.
    Ref<Transform> _target;
    float _blendSeconds = 0.0f;

    Ref<Animator> _animator;
    float _weight = 0.0f;
    float _appliedWeight = -1.0f;
};

} // namespace engine
