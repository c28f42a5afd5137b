#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"

namespace engine {
class Image;
class UiGroup;
} // namespace engine

namespace nestwild::items {

// A filling image on a fading panel while a timed action runs (an item being
// taken, food being made, a payment being collected). The source reports when
// the action starts and stops; the panel fades in, follows the progress every
// frame and fades out, keeping the last fill while it goes.
//
// The panel (`_canvasGroup`'s object) is switched on and off, so the viewer
// itself sits outside it: its fades are its own routines.
class ProgressViewer : public engine::Component {
public:
    void Reflect(engine::FieldVisitor& visitor) override;

    void OnUpdate() override;

protected:
    // The source's status: a repeated state changes nothing, a new one replaces
    // the running fade (so a fade cut short by the opposite one jumps).
    void OnStatusChanged(bool isActive);

    // The source's progress, 0 to 1.
    virtual float Progress() const = 0;

private:
    engine::Routine FadeIn(float duration);
    engine::Routine FadeOut(float duration);
    void SetAlpha(float alpha);

    engine::Ref<engine::UiGroup> _canvasGroup;
    engine::Ref<engine::Image> _fill;
    float _viewDuration = 0.0f;
    float _hideDuration = 0.0f;

    bool _isActive = false;
    engine::RoutineHandle _onOffRoutine;
};

} // namespace nestwild::items
