/*
 * Fades by rewriting the alpha of the listed images and labels every frame. The two fades mirror
 * each other: fading in switches the objects on first and lets images take the pointer last, while
 * fading out stops the pointer first and switches the objects off last. A request at once bypasses
 * the routines and writes the alpha alone.
 */
#include "ui/ShowNHideOpacity.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Mathf.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/routines/RoutineWait.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace nestwild::ui {

void ShowNHideOpacity::Reflect(engine::FieldVisitor& visitor) {
    ShowNHide::Reflect(visitor);
    visitor.Field("_images", _images);
    visitor.Field("_texts", _texts);
    visitor.Field("_maxOpacity", _maxOpacity);
    visitor.Field("isHideOnStart", isHideOnStart);
    visitor.Method("ChangeImagesOpacity", &ShowNHideOpacity::ChangeImagesOpacity);
    visitor.Method("ChangeTextOpacity", &ShowNHideOpacity::ChangeTextOpacity);
    visitor.Method("ChangeRaycastImageState", &ShowNHideOpacity::ChangeRaycastImageState);
    visitor.Method("ChangeSceneObjectsState", &ShowNHideOpacity::ChangeSceneObjectsState);
}

void ShowNHideOpacity::OnStart() {
    _fadeRoutine = {};
    if (isHideOnStart) {
        Hide(true);
    }
}

float ShowNHideOpacity::Show(bool IsMomentum) {
    if (IsMomentum) {
        // Only the alpha changes here; the active and raycast flags stay as they are.
        ChangeOpacity(_maxOpacity);
    } else if (!IsFading()) {
        _fadeRoutine = StartRoutine(&ShowNHideOpacity::FadeIn);
    }
    // The full time is the answer in every case, also for a change at once or a request dropped
    // because a fade is running.
    return _showTime;
}

float ShowNHideOpacity::Hide(bool IsMomentum) {
    if (IsMomentum) {
        ChangeOpacity(0.0f);
    } else if (!IsFading()) {
        _fadeRoutine = StartRoutine(&ShowNHideOpacity::FadeOut);
    }
    return _hideTime;
}

// Asked of the scheduler rather than read off the handle: a fade cut short by
// its object being switched off never clears the handle, and every later fade
// would be dropped for good.
bool ShowNHideOpacity::IsFading() const {
    return IsRoutineRunning(_fadeRoutine);
}

engine::Routine ShowNHideOpacity::FadeIn() {
    ChangeSceneObjectsState(true);
    float time = 0.0f;
    // With a show time of 0 the loop is skipped, so nothing is divided by zero and the end state
    // is set straight away.
    while (time < _showTime) {
        time += Time().DeltaTime();
        // With a show time of 0.5, a maximum of 0.8 and a straight curve, 0.1 seconds in gives 0.2
        // * 0.8 = 0.16.
        ChangeOpacity(_moveCurve.Evaluate(time / _showTime) * _maxOpacity);
        co_await engine::NextFrame();
    }
    // Sets the exact end value, as the last step can run past the duration and the curve need not
    // end at 1.
    ChangeOpacity(_maxOpacity);
    ChangeRaycastImageState(true);
    _fadeRoutine = {};
}

engine::Routine ShowNHideOpacity::FadeOut() {
    ChangeRaycastImageState(false);
    float time = 0.0f;
    while (time < _hideTime) {
        time += Time().DeltaTime();
        // Starts from the maximum, not from the current alpha. With a maximum of 1, a hide time of
        // 0.4 and a straight curve, 0.1 seconds in gives 1 - 0.25 = 0.75.
        ChangeOpacity(_maxOpacity - _moveCurve.Evaluate(time / _hideTime) * _maxOpacity);
        co_await engine::NextFrame();
    }
    ChangeOpacity(0.0f);
    ChangeSceneObjectsState(false);
    _fadeRoutine = {};
}

void ShowNHideOpacity::ChangeOpacity(float opacity) {
    ChangeImagesOpacity(opacity);
    ChangeTextOpacity(opacity);
}

void ShowNHideOpacity::ChangeImagesOpacity(float opacity) {
    for (const engine::Ref<engine::Image>& image : _images) {
        if (image) {
            engine::Color color = image->Color();
            // The clamp matters for curves that overshoot: a share of 1.1 at a maximum of 1 is
            // written as 1.
            color.a = engine::Clamp01(opacity);
            image->SetColor(color);
        }
    }
}

void ShowNHideOpacity::ChangeTextOpacity(float opacity) {
    for (const engine::Ref<engine::Label>& text : _texts) {
        if (text) {
            engine::Color color = text->Color();
            color.a = engine::Clamp01(opacity);
            text->SetColor(color);
        }
    }
}

void ShowNHideOpacity::ChangeRaycastImageState(bool isRaycastTarget) {
    for (const engine::Ref<engine::Image>& image : _images) {
        if (image) {
            image->SetRaycastTarget(isRaycastTarget);
        }
    }
}

void ShowNHideOpacity::ChangeSceneObjectsState(bool isActive) {
    for (const engine::Ref<engine::Image>& image : _images) {
        if (image) {
            image->Owner().SetActive(isActive);
        }
    }
    for (const engine::Ref<engine::Label>& text : _texts) {
        if (text) {
            text->Owner().SetActive(isActive);
        }
    }
}

} // namespace nestwild::ui
