#include "boot/GameBootstrapper.h"

#include "boot/BootstrapState.h"
#include "boot/Game.h"
#include "boot/GameStateMachine.h"
#include "boot/LoadingCurtain.h"
#include "services/AllServices.h"

#include "engine/core/Objects.h"
#include "engine/data/FieldVisitor.h"

namespace nestwild::boot {

GameBootstrapper::GameBootstrapper() = default;
GameBootstrapper::~GameBootstrapper() = default;

void GameBootstrapper::Reflect(engine::FieldVisitor& visitor) {
    engine::Component::Reflect(visitor);
    visitor.Field("LoadingCurtain", LoadingCurtain);
}

void GameBootstrapper::OnCreate() {
    _game = std::make_unique<boot::Game>(GetEngine(), *this, LoadingCurtain, services::AllServices::Of(GetEngine()));
    // When this scene is already the boot scene, entering boots on at once: the
    // curtain shows and the game scene starts loading inside this call.
    _game->StateMachine->Enter<BootstrapState>();
    engine::KeepAlive(Owner());
}

engine::RoutineHandle GameBootstrapper::StartRoutine(std::function<engine::Routine()> routine) {
    return engine::Component::StartRoutine(std::move(routine));
}

} // namespace nestwild::boot
