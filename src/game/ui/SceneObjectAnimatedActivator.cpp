/*
 * Opens and closes a body object in timed steps that run as routines. Opening waits, switches the
 * body on and then starts its animation; closing waits, starts the animation, waits again for it
 * to play out and then switches off the body and the owner. Both directions share one routine
 * handle, so a new request cuts off the earlier one at whatever step it has reached.
 */
#include "ui/SceneObjectAnimatedActivator.h"

#include "ui/ShowNHide.h"

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/data/FieldVisitor.h"
#include "engine/routines/RoutineWait.h"

namespace nestwild::ui {

void SceneObjectAnimatedActivator::Reflect(engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_body", _body);
    visitor.Field("_openDelay", _openDelay);
    visitor.Field("_closeDelay", _closeDelay);
    visitor.Field("_closeAnimDuration", _closeAnimDuration);
    visitor.Field("_animators", _animators);
    visitor.Field("_isScriptAnimation", _isScriptAnimation);
    visitor.Field("_appearing", _appearing);
    visitor.Method("Activate", &SceneObjectAnimatedActivator::Activate);
    visitor.Method("Deactivate", &SceneObjectAnimatedActivator::Deactivate);
}

void SceneObjectAnimatedActivator::OnCreate() {
    _body->SetActive(false);
}

void SceneObjectAnimatedActivator::Activate() {
    // A finished close leaves the owner switched off, so it has to come back on before a routine
    // can start.
    Owner().SetActive(true);
    // Under an inactive parent the object cannot run routines; it shows its
    // content once something activates it again.
    if (!Owner().ActiveInTree()) {
        return;
    }
    Restart(&SceneObjectAnimatedActivator::ActivateRoutine);
}

void SceneObjectAnimatedActivator::Deactivate() {
    if (!Owner().ActiveInTree()) {
        return;
    }
    Restart(&SceneObjectAnimatedActivator::DeactivateRoutine);
}

void SceneObjectAnimatedActivator::Restart(engine::Routine (SceneObjectAnimatedActivator::*routine)()) {
    StopRoutine(_routine);
    _routine = StartRoutine(routine);
}

engine::Routine SceneObjectAnimatedActivator::ActivateRoutine() {
    co_await engine::Seconds(_openDelay);
    // The body goes on before the animation starts, because SetAnimatorsOpen passes over animators
    // that are not active in the tree.
    _body->SetActive(true);
    if (_isScriptAnimation) {
        _appearing->Show(false);
    } else {
        SetAnimatorsOpen(true);
    }
}

engine::Routine SceneObjectAnimatedActivator::DeactivateRoutine() {
    co_await engine::Seconds(_closeDelay);
    if (_isScriptAnimation) {
        _appearing->Hide(false);
    } else {
        SetAnimatorsOpen(false);
    }
    // The time Hide answers is not used, so this duration has to cover the whole closing
    // animation. With a close delay of 0.5 and a duration of 0.3, the body goes off about 0.8
    // seconds after the request.
    co_await engine::Seconds(_closeAnimDuration);
    _body->SetActive(false);
    Owner().SetActive(false);
}

void SceneObjectAnimatedActivator::SetAnimatorsOpen(bool open) {
    for (const engine::Ref<engine::Animator>& animator : _animators) {
        // An animator switched off with its part of the form has nothing to play.
        if (animator && animator->Owner().ActiveInTree()) {
            animator->SetBool(AnimatorOpenBoolKey, open);
        }
    }
}

} // namespace nestwild::ui
