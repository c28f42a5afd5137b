#pragma once

#include "GameModule.h"

#include "engine/testing/RuntimeFixture.h"

namespace game::testing {

// The engine as the game runs on it: every engine and game component registered
// under its authored name, and every process-wide slot of the game (services,
// singletons) emptied before each test and on each Restart.
class GameFixture : public engine::testing::RuntimeFixture {
protected:
    void SetUp() override {
        static const bool registered = [] {
            engine::testing::EngineFixture::AddStaticReset(&ResetGameStatics);
            return true;
        }();
        (void)registered;
        ResetGameStatics();
        RuntimeFixture::SetUp();
        OnEngineStarted([this](engine::Engine&) { RegisterGameComponents(Runtime().Registry()); });
    }
};

} // namespace game::testing
