/*
 * Slides elements between shown and hidden places that an EdgeSlide holds. Show and Hide check the
 * hidden flag, flip it and hand over to Place, which stops any running slide and then starts a new
 * one or jumps to the end. The flag follows the request, not the arrival: it already says shown
 * while the elements are still sliding in.
 */
#include "ui/ShowNHideMove.h"

#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/data/FieldVisitor.h"

namespace nestwild::ui {

void ShowNHideMove::Reflect(engine::FieldVisitor& visitor) {
    ShowNHide::Reflect(visitor);
    _slide.Reflect(visitor);
    visitor.Field("offset", offset);
    visitor.Field("_isStarting", _isStarting);
    visitor.Method("RecalculateEdgePositions", &ShowNHideMove::RecalculateEdgePositions);
}

void ShowNHideMove::OnStart() {
    _slideRoutine = {};
    if (!_slide.HasPositions()) {
        _slide.RecordPositions(offset);
    } else if (auto mismatch = _slide.CountMismatch()) {
        engine::Log::Error("ShowNHideMove on '" + Owner().Name() + "': " + *mismatch);
    }
    // Comes after the recording, since hiding needs the places. The flag starts out false, so this
    // first Hide is not ignored as a repeat.
    if (!_isStarting) {
        Hide(true);
    }
}

float ShowNHideMove::Show(bool IsMomentum) {
    if (!_isHidden) {
        return 0.0f;
    }
    _isHidden = false;
    Place(IsMomentum, true);
    return IsMomentum ? 0.0f : _showTime;
}

float ShowNHideMove::Hide(bool IsMomentum) {
    if (_isHidden) {
        return 0.0f;
    }
    _isHidden = true;
    Place(IsMomentum, false);
    return IsMomentum ? 0.0f : _hideTime;
}

void ShowNHideMove::Place(bool IsMomentum, bool towardShown) {
    // A placement at once stops a running slide too, or the slide would carry the
    // elements on to the state this request has just left.
    StopRoutine(_slideRoutine);
    _slideRoutine = {};
    if (!IsMomentum) {
        _slideRoutine = StartRoutine(&ShowNHideMove::Slide, towardShown);
    } else if (towardShown) {
        _slide.PlaceShown();
    } else {
        _slide.PlaceHidden();
    }
}

// Call it while the elements stand at their shown places; during a slide it would record places
// part of the way.
void ShowNHideMove::RecalculateEdgePositions() {
    _slide.RecordPositions(offset);
}

engine::Routine ShowNHideMove::Slide(bool towardShown) {
    co_await _slide.Slide(Time(), towardShown ? _showTime : _hideTime, _moveCurve, towardShown);
    _slideRoutine = {};
}

} // namespace nestwild::ui
