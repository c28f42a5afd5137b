#pragma once

#include "ui/EdgeSlide.h"
#include "ui/ShowNHide.h"

#include "engine/routines/RoutineHandle.h"

namespace nestwild::ui {

// Slides plain objects off toward the four edges and back. It keeps no shown or
// hidden state: an animated request while a slide runs is dropped, and one that
// arrives idle always runs, even toward the state already reached.
class ShowNHideMoveObject : public ShowNHide {
public:
    // How far the objects slide, in local units.
    float offset = 1000.0f;

    void Reflect(engine::FieldVisitor& visitor) override;
    void OnStart() override;

    float Show(bool IsMomentum) override;
    float Hide(bool IsMomentum) override;
    // The objects' current places become their shown places.
    void RecalculateEdgePositions();

private:
    engine::Routine Slide(bool towardShown);
    void Place(bool IsMomentum, bool towardShown);

    EdgeSlide _slide;
    bool _isStarting = false;
    engine::RoutineHandle _slideRoutine;
};

} // namespace nestwild::ui
