/*
 * Turns a bool into a moving transform. Each after-update step reads the parameter as a goal of 0
 * or 1, moves the weight towards it and writes the blended pose if the weight differs from the one
 * last written. OnStart has to come first: it looks up the Animator and sets the weight straight
 * to the goal.
 */
#include "engine/animation/AnimatorPose.h"

#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldVisitor.h"

namespace engine {

void AnimatorPose::Reflect(FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("parameter", _parameter);
    visitor.Field("offPosition", _offPosition);
    visitor.Field("onPosition", _onPosition);
    visitor.Field("offRotation", _offRotation);
    visitor.Field("onRotation", _onRotation);
    visitor.Field("offScale", _offScale);
    visitor.Field("onScale", _onScale);
    visitor.Field("target", _target);
    visitor.Field("blendSeconds", _blendSeconds);
}

void AnimatorPose::OnStart() {
    _animator = Owner().Get<Animator>();
    if (!_animator) {
        Log::EngineError("AnimatorPose on '" + Owner().Name() + "' has no Animator on its object");
    }
    _weight = ReadParameter() ? 1.0f : 0.0f;
    Apply();
}

void AnimatorPose::OnAfterUpdate() {
    const float goal = ReadParameter() ? 1.0f : 0.0f;
    if (_blendSeconds <= 0.0f) {
        _weight = goal;
    } else {
        // The step is the share of the blend this frame covers: 0.1 s of a 0.5 s blend moves the
        // weight by 0.2. A parameter that flips midway turns back from the current weight without
        // a jump.
        _weight = MoveTowards(_weight, goal, Time().DeltaTime() / _blendSeconds);
    }
    if (_weight != _appliedWeight) {
        Apply();
    }
}

bool AnimatorPose::ReadParameter() const {
    const Animator* animator = _animator.Get();
    // Without an Animator the parameter reads as false, which gives the off pose.
    return animator != nullptr && animator->GetBool(_parameter);
}

void AnimatorPose::Apply() {
    // A reference that was set and whose object is gone shows nothing, rather
    // than moving this object in its place.
    Transform* target = _target.Slot() == 0 ? &GetTransform() : _target.Get();
    if (target == nullptr) {
        // Leaves _appliedWeight alone. If no pose was ever written it is still -1, which no weight
        // equals, so OnAfterUpdate tries again every frame.
        return;
    }
    target->SetLocalPosition(LerpUnclamped(_offPosition, _onPosition, _weight));
    target->SetLocalRotation(SlerpUnclamped(_offRotation, _onRotation, _weight));
    target->SetLocalScale(LerpUnclamped(_offScale, _onScale, _weight));
    _appliedWeight = _weight;
}

} // namespace engine
