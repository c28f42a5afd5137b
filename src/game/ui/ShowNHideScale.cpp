/*
 * Animates the local scale of its own transform. Show and Hide write the end scale at once or
 * start a routine and answer its length, while FullCycle grows and shrinks in one routine to a
 * scale the caller gives. No handle is kept, so a change at once does not stop a running routine,
 * which writes its own scale again on its next frame.
 */
#include "ui/ShowNHideScale.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Vector3.h"
#include "engine/routines/RoutineWait.h"

namespace nestwild::ui {

void ShowNHideScale::Reflect(engine::FieldVisitor& visitor) {
    ShowNHide::Reflect(visitor);
    visitor.Field("_targetScale", _targetScale);
    visitor.Method("FullCycle", &ShowNHideScale::FullCycle);
    visitor.Method("SetSecsToDisappear", &ShowNHideScale::SetSecsToDisappear);
}

float ShowNHideScale::Show(bool IsMomentum) {
    if (IsMomentum) {
        SetUniformScale(_targetScale);
        return 0.0f;
    }
    StartRoutine(&ShowNHideScale::Grow);
    return _showTime;
}

float ShowNHideScale::Hide(bool IsMomentum) {
    if (IsMomentum) {
        SetUniformScale(0.0f);
        return 0.0f;
    }
    StartRoutine(&ShowNHideScale::Shrink);
    return _hideTime;
}

float ShowNHideScale::FullCycle(float scale) {
    StartRoutine(&ShowNHideScale::Cycle, scale);
    return _showTime + _hideTime;
}

float ShowNHideScale::GetSecsToAppear() const {
    return _showTime;
}

// Also affects a shrink already running, which reads the time anew each frame. At 0.2 seconds into
// a 0.4 second shrink, a change to 0.8 takes the elapsed share from 0.5 back to 0.25.
void ShowNHideScale::SetSecsToDisappear(float time) {
    _hideTime = time;
}

// Not clamped: a curve that overshoots pops the object past its size before it settles.
engine::Routine ShowNHideScale::Grow() {
    float time = 0.0f;
    while (time < _showTime) {
        time += Time().DeltaTime();
        SetUniformScale(_moveCurve.Evaluate(time / _showTime) * _targetScale);
        co_await engine::NextFrame();
    }
    SetUniformScale(_targetScale);
}

engine::Routine ShowNHideScale::Shrink() {
    float time = 0.0f;
    while (time < _hideTime) {
        time += Time().DeltaTime();
        // Starts from the target scale, whatever the current one is. With a target of 2 and a
        // straight curve, a quarter of the time gives 2 - 0.25 * 2 = 1.5.
        SetUniformScale(_targetScale - _moveCurve.Evaluate(time / _hideTime) * _targetScale);
        co_await engine::NextFrame();
    }
    SetUniformScale(0.0f);
}

engine::Routine ShowNHideScale::Cycle(float scale) {
    float time = 0.0f;
    while (time < _showTime) {
        time += Time().DeltaTime();
        SetUniformScale(time / _showTime * scale);
        co_await engine::NextFrame();
    }
    // The last step can land slightly past the scale; this brings it back before the hold.
    SetUniformScale(scale);
    co_await engine::Seconds(_showTime);
    // The counter is shared by both loops; without the reset the shrink would start part of the
    // way or be skipped.
    time = 0.0f;
    while (time < _hideTime) {
        time += Time().DeltaTime();
        SetUniformScale(scale - time / _hideTime * scale);
        co_await engine::NextFrame();
    }
    SetUniformScale(0.0f);
}

void ShowNHideScale::SetUniformScale(float scale) {
    GetTransform().SetLocalScale(engine::Vector3{scale});
}

} // namespace nestwild::ui
