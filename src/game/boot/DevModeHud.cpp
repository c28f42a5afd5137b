#include "boot/DevModeHud.h"

#include "boot/Game.h"
#include "boot/GameBootstrapper.h"
#include "boot/GameLoopState.h"
#include "boot/GameStateMachine.h"
#include "boot/IGameFactory.h"
#include "services/RequireService.h"

#include "engine/core/App.h"
#include "engine/routines/RoutineWait.h"

namespace nestwild::boot {

namespace {

// The machine is the shell's, which lives as long as the entry component that
// runs this routine, and the engine outlives every routine on it, so both
// pointers outlive every step of it.
engine::Routine CreateHudInGameLoop(const GameStateMachine* machine, engine::Engine* engine) {
    co_await engine::Until([machine] { return dynamic_cast<const GameLoopState*>(machine->ActiveState()) != nullptr; });
    services::RequireService<IGameFactory>(*engine).CreateHud();
}

} // namespace

void DevModeHud::CreateAfterStartUp(GameBootstrapper& bootstrapper) {
    if (!engine::App::IsDevMode() || bootstrapper.Game() == nullptr) {
        return;
    }
    const GameStateMachine* machine = bootstrapper.Game()->StateMachine.get();
    engine::Engine* engine = &bootstrapper.GetEngine();
    bootstrapper.StartRoutine([machine, engine] { return CreateHudInGameLoop(machine, engine); });
}

} // namespace nestwild::boot
