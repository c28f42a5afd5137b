/*
 * Drives a progress image and the fading panel around it. A derived class reports starts and stops
 * through OnStatusChanged, which keeps one fade routine running at a time, and supplies Progress,
 * which is polled on update while the status is active.
 */
#include "items/ProgressViewer.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Mathf.h"
#include "engine/routines/RoutineWait.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiGroup.h"

#include <cmath>

namespace nestwild::items {

void ProgressViewer::Reflect(engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_canvasGroup", _canvasGroup);
    visitor.Field("_fill", _fill);
    visitor.Field("_viewDuration", _viewDuration);
    visitor.Field("_hideDuration", _hideDuration);
}

void ProgressViewer::OnUpdate() {
    if (!_isActive || !_fill) {
        return;
    }
    const float progress = Progress();
    // An action timed at 0 seconds divides 0 by 0 in its source; it is always
    // due, so the panel shows it full rather than no number at all.
    _fill->SetFillAmount(std::isfinite(progress) ? progress : 1.0f);
}

void ProgressViewer::OnStatusChanged(bool isActive) {
    if (isActive == _isActive) {
        return;
    }
    _isActive = isActive;
    // The old fade has to stop before the new one starts, or both would write the alpha in the
    // same frames.
    StopRoutine(_onOffRoutine);
    _onOffRoutine = isActive ? StartRoutine(&ProgressViewer::FadeIn, _viewDuration)
                             : StartRoutine(&ProgressViewer::FadeOut, _hideDuration);
}

engine::Routine ProgressViewer::FadeIn(float duration) {
    if (_canvasGroup) {
        // Switched on before the first alpha is written, because an earlier fade-out may have left
        // the object inactive.
        _canvasGroup->Owner().SetActive(true);
    }
    float elapsed = 0.0f;
    // A duration of 0 skips the loop, so the division below never sees it and the panel is simply
    // shown.
    while (elapsed < duration) {
        elapsed += Time().DeltaTime();
        // The last step may overshoot: 0.6 seconds into a 0.5 second fade gives 1.2, which is
        // clamped to 1.
        SetAlpha(engine::Clamp01(elapsed / duration));
        co_await engine::NextFrame();
    }
    SetAlpha(1.0f);
}

engine::Routine ProgressViewer::FadeOut(float duration) {
    float elapsed = 0.0f;
    while (elapsed < duration) {
        elapsed += Time().DeltaTime();
        SetAlpha(1.0f - engine::Clamp01(elapsed / duration));
        co_await engine::NextFrame();
    }
    SetAlpha(0.0f);
    if (_canvasGroup) {
        // Reached only when the fade runs to its end; a fade-in that stops it midway finds the
        // object still on.
        _canvasGroup->Owner().SetActive(false);
    }
}

void ProgressViewer::SetAlpha(float alpha) {
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(alpha);
    }
}

} // namespace nestwild::items
