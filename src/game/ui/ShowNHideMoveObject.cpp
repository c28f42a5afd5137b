/*
 * Slides objects between places held by an EdgeSlide, with Show and Hide both passing straight to
 * Place. The only running state is the routine handle, which decides whether an animated request
 * may start. Start makes sure the places are recorded before its first Hide uses them.
 */
#include "ui/ShowNHideMoveObject.h"

#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/data/FieldVisitor.h"
#include "engine/routines/RoutineScheduler.h"

namespace nestwild::ui {

void ShowNHideMoveObject::Reflect(engine::FieldVisitor& visitor) {
    ShowNHide::Reflect(visitor);
    _slide.Reflect(visitor);
    visitor.Field("offset", offset);
    visitor.Field("_isStarting", _isStarting);
    visitor.Method("RecalculateEdgePositions", &ShowNHideMoveObject::RecalculateEdgePositions);
}

void ShowNHideMoveObject::OnStart() {
    _slideRoutine = {};
    if (!_slide.HasPositions()) {
        _slide.RecordPositions(offset);
    } else if (auto mismatch = _slide.CountMismatch()) {
        engine::Log::Error("ShowNHideMoveObject on '" + Owner().Name() + "': " + *mismatch);
    }
    if (!_isStarting) {
        Hide(true);
    }
}

float ShowNHideMoveObject::Show(bool IsMomentum) {
    Place(IsMomentum, true);
    // The time is answered even when Place drops the request. A Hide with a hide time of 0.3,
    // asked during a running show, answers 0.3 while the objects go on to their shown places.
    return IsMomentum ? 0.0f : _showTime;
}

float ShowNHideMoveObject::Hide(bool IsMomentum) {
    Place(IsMomentum, false);
    return IsMomentum ? 0.0f : _hideTime;
}

void ShowNHideMoveObject::Place(bool IsMomentum, bool towardShown) {
    if (!IsMomentum) {
        if (!IsRoutineRunning(_slideRoutine)) {
            _slideRoutine = StartRoutine(&ShowNHideMoveObject::Slide, towardShown);
        }
        return;
    }
    // A placement at once also ends a running slide, which would otherwise carry
    // the objects back to where it was going.
    StopRoutine(_slideRoutine);
    _slideRoutine = {};
    if (towardShown) {
        _slide.PlaceShown();
    } else {
        _slide.PlaceHidden();
    }
}

// The offset reaches the slide only through a recording, so a change to it after start needs this
// call to take effect.
void ShowNHideMoveObject::RecalculateEdgePositions() {
    _slide.RecordPositions(offset);
}

engine::Routine ShowNHideMoveObject::Slide(bool towardShown) {
    co_await _slide.Slide(Time(), towardShown ? _showTime : _hideTime, _moveCurve, towardShown);
    _slideRoutine = {};
}

} // namespace nestwild::ui
