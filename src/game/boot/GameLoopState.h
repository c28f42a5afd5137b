#pragma once

#include "boot/IState.h"

namespace nestwild::boot {

class GameStateMachine;

// Where the machine rests once the game scene runs: all gameplay lives in the
// scene's components, so there is nothing to do here.
class GameLoopState final : public IState {
public:
    explicit GameLoopState(GameStateMachine& /*stateMachine*/) {}

    void Enter() override {}
    void Exit() override {}
};

} // namespace nestwild::boot
