#pragma once

#include "ui/ShowNHide.h"

namespace nestwild::ui {

// Scales an object up from nothing and back down. It keeps no state: grow and
// shrink routines may overlap, each writing the scale every frame until it ends.
class ShowNHideScale : public ShowNHide {
public:
    void Reflect(engine::FieldVisitor& visitor) override;

    float Show(bool IsMomentum) override;
    float Hide(bool IsMomentum) override;

    // Grows to `scale`, holds for the show time, shrinks to nothing, all linear;
    // answers the whole cycle's length.
    float FullCycle(float scale);
    float GetSecsToAppear() const;
    void SetSecsToDisappear(float time);

private:
    engine::Routine Grow();
    engine::Routine Shrink();
    engine::Routine Cycle(float scale);
    void SetUniformScale(float scale);

    float _targetScale = 1.0f;
};

} // namespace nestwild::ui
