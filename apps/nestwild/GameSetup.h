#pragma once

#include "Options.h"

#include "engine/runtime/EngineRuntime.h"

namespace engine {
class Engine;
}

// Puts the game together on a fresh engine: assets folder, project settings,
// every component type, the systems, then the first scene.
class GameSetup {
public:
    static constexpr const char* FirstScene = "BootScene";

    GameSetup(engine::Engine& engine, const Options& options);

    // False when the game cannot start; the reason is already logged, once.
    bool Start();

    engine::EngineRuntime& Runtime() { return _runtime; }

    // Between the old game's engine and the next one after a developer wipe: the
    // application's quitting subscribers dropped, and the store emptied of
    // whatever the old game wrote while it ended. The game's services and slots
    // went with the old engine.
    static void PrepareFreshStart();

private:
    engine::EngineRuntime _runtime;
};
