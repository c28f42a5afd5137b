#pragma once

#include "boot/GameModule.h"

#include "engine/core/Objects.h"
#include "engine/testing/RuntimeFixture.h"

#include <functional>

namespace game::testing {

// The engine as the game runs on it: every engine and game component registered
// under its authored name. The game's services and slots belong to the engine, so
// each test and each Restart starts with none.
class GameFixture : public engine::testing::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        OnEngineStarted([this](engine::Engine&) {
            nestwild::boot::RegisterGameComponents(Runtime().Registry());
            nestwild::boot::InstallGameLoadChecks(Runtime().Templates().Validator());
        });
    }

    // Runs one frame with `action` done in its update step, where components do
    // their per-frame work (movers report arrivals, zones pay installments): what
    // happens "in the next frame" is then measured from a real frame, not from
    // the gap between two.
    void RunFrameDoing(const std::function<void()>& action) {
        bool done = false;
        engine::Subscription once = engine::EveryFrame(GetEngine(), [&] {
            if (!done) {
                done = true;
                action();
            }
        });
        RunFrames(1);
        EXPECT_TRUE(done);
    }
};

} // namespace game::testing
