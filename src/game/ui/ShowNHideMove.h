#pragma once

#include "ui/EdgeSlide.h"
#include "ui/ShowNHide.h"

#include "engine/routines/RoutineHandle.h"

namespace nestwild::ui {

// Slides UI elements off the screen edges and back. It knows whether it is shown:
// a request for the state it is already in is ignored and answers 0, so a caller
// waits only when something moves; a request against the state interrupts a
// running slide, which starts again from its recorded end (the elements jump).
class ShowNHideMove : public ShowNHide {
public:
    // How far the elements slide, in local units.
    float offset = 1000.0f;

    void Reflect(engine::FieldVisitor& visitor) override;
    void OnStart() override;

    float Show(bool IsMomentum) override;
    float Hide(bool IsMomentum) override;
    // The elements' current places become their shown places.
    void RecalculateEdgePositions();

private:
    engine::Routine Slide(bool towardShown);
    void Place(bool IsMomentum, bool towardShown);

    EdgeSlide _slide;
    bool _isStarting = false;
    engine::RoutineHandle _slideRoutine;
};

} // namespace nestwild::ui
