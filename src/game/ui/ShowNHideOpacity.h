#pragma once

#include "ui/ShowNHide.h"

#include "engine/core/Ref.h"
#include "engine/routines/RoutineHandle.h"

#include <vector>

namespace engine {
class Image;
class Label;
} // namespace engine

namespace nestwild::ui {

// Fades images and labels in and out. A fade asked for while another runs is
// dropped, so a hide during a fade-in leaves the overlay shown. Hidden elements
// take no pointer and their objects are switched off once the fade-out ends.
class ShowNHideOpacity : public ShowNHide {
public:
    bool isHideOnStart = false;

    void Reflect(engine::FieldVisitor& visitor) override;
    void OnStart() override;

    float Show(bool IsMomentum) override;
    float Hide(bool IsMomentum) override;

    // Alpha clamped to [0, 1]; the colours are kept.
    void ChangeImagesOpacity(float opacity);
    void ChangeTextOpacity(float opacity);
    void ChangeRaycastImageState(bool isRaycastTarget);
    void ChangeSceneObjectsState(bool isActive);

private:
    engine::Routine FadeIn();
    engine::Routine FadeOut();
    bool IsFading() const;
    void ChangeOpacity(float opacity);

    std::vector<engine::Ref<engine::Image>> _images;
    std::vector<engine::Ref<engine::Label>> _texts;
    float _maxOpacity = 1.0f;
    engine::RoutineHandle _fadeRoutine;
};

} // namespace nestwild::ui
