/*
 * Shows the cover in one step but removes it gradually, through a routine that lowers the alpha
 * and then deactivates the owner. Show reverses both, activating the owner and restoring full
 * alpha.
 */
#include "boot/LoadingCurtain.h"

#include "engine/core/Objects.h"
#include "engine/data/FieldVisitor.h"
#include "engine/routines/RoutineWait.h"

namespace nestwild::boot {

void LoadingCurtain::Reflect(engine::FieldVisitor& visitor) {
    engine::Component::Reflect(visitor);
    visitor.Field("Curtain", Curtain);
}

void LoadingCurtain::OnCreate() {
    engine::KeepAlive(Owner());
}

void LoadingCurtain::Show() {
    Owner().SetActive(true);
    Curtain->SetAlpha(1.0f);
}

void LoadingCurtain::Hide() {
    StartRoutine(&LoadingCurtain::FadeIn);
}

engine::Routine LoadingCurtain::FadeIn() {
    while (Curtain->Alpha() > 0.0f) {
        // From 1.0, 33 steps of 0.03 leave about 0.01 and the 34th ends the loop, so a full fade
        // takes at least 34 * 0.03 = 1.02 seconds.
        Curtain->SetAlpha(Curtain->Alpha() - FadeStep);
        co_await engine::Seconds(FadeStepSeconds);
    }
    Owner().SetActive(false);
}

} // namespace nestwild::boot
