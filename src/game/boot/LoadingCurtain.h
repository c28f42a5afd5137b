#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/ui/UiGroup.h"

namespace nestwild::boot {

// The full-screen cover shown while the game scene loads. It survives scene
// loads, so the same curtain covers the switch from the boot scene.
class LoadingCurtain : public engine::Component {
public:
    static constexpr float FadeStep = 0.03f;
    static constexpr float FadeStepSeconds = 0.03f;

    void Reflect(engine::FieldVisitor& visitor) override;
    void OnCreate() override;

    // Covers the screen at once.
    void Show();
    // Fades the cover away, then switches it off.
    void Hide();

    engine::Ref<engine::UiGroup> Curtain;

private:
    engine::Routine FadeIn();
};

} // namespace nestwild::boot
