#pragma once

namespace nestwild::boot {

class GameBootstrapper;

// What dev mode (running inside the authoring tools, `--dev`) adds to a start-up:
// once the state machine rests in its game loop, the HUD is built through the
// game factory, so that its developer hot keys and screenshot key work in the
// game scene. The start-up sequence itself never builds the HUD; outside dev
// mode nothing builds it.
class DevModeHud {
public:
    DevModeHud() = delete;

    // In dev mode, waits on the entry component (whose routines live as long as
    // the shell) for the game loop and then builds the HUD; otherwise does nothing.
    static void CreateAfterStartUp(GameBootstrapper& bootstrapper);
};

} // namespace nestwild::boot
