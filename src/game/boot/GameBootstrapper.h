#pragma once

#include "boot/IRoutineRunner.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <memory>

namespace nestwild::boot {

class Game;
class LoadingCurtain;

// The entry point, in the first scene the application opens: builds the game
// shell and starts it. It survives scene loads, and the shell's routines run on it.
class GameBootstrapper : public engine::Component, public IRoutineRunner {
public:
    GameBootstrapper();
    ~GameBootstrapper() override;

    void Reflect(engine::FieldVisitor& visitor) override;
    void OnCreate() override;

    engine::RoutineHandle StartRoutine(std::function<engine::Routine()> routine) override;

    engine::Ref<boot::LoadingCurtain> LoadingCurtain;

    // The shell it built; null before its creation.
    boot::Game* Game() const { return _game.get(); }

private:
    std::unique_ptr<boot::Game> _game;
};

} // namespace nestwild::boot
