/*
 * Runs SceneLoader against the engine's own scene manager and checks when its callback comes. The
 * fixture makes BootScene active before each test, so a request for BootScene covers the scene
 * that is already there, while a request for GameScene goes through the delayed load. EmptyScenes
 * builds whatever name it is given and notes it, and the delayed load advances as the tests run
 * frames.
 */
#include "boot/SceneLoader.h"

#include "boot/ShellTestSupport.h"
#include "support/GameFixture.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

using nestwild::boot::SceneLoader;

namespace {

using game::testing::EmptyScenes;
using game::testing::TestRoutineRunner;

class SceneLoaderTest : public game::testing::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        GetEngine().Scenes().SetSource(&scenes);
        // This load already puts one "BootScene" into the built list, before a test's own body
        // begins.
        ASSERT_TRUE(GetEngine().Scenes().LoadSceneNow("BootScene"));
        runnerObject = &Create("Runner");
        // Loading GameScene replaces BootScene, and the runner must outlive that change because
        // the loader is constructed on it.
        engine::KeepAlive(*runnerObject);
        runner = &runnerObject->Add<TestRoutineRunner>();
        loader.emplace(*runner, GetEngine().Scenes());
    }

    const std::string& ActiveScene() { return GetEngine().Scenes().ActiveSceneName(); }

    EmptyScenes scenes;
    engine::SceneObject* runnerObject = nullptr;
    TestRoutineRunner* runner = nullptr;
    // Optional because the loader needs the runner, which SetUp creates first.
    std::optional<SceneLoader> loader;
};

TEST_F(SceneLoaderTest, TheActiveSceneCallsBackInsideTheCall) {
    bool loaded = false;
    loader->LoadScene("BootScene", [&] { loaded = true; });
    EXPECT_TRUE(loaded);
    // The single entry comes from SetUp; a second one would mean the active scene had been built
    // again.
    EXPECT_THAT(scenes.built, ::testing::ElementsAre("BootScene"));
    EXPECT_FALSE(GetEngine().Scenes().HasPendingLoad());
    loader->LoadScene("BootScene");
}

// Activation is held back for a second, so a load never completes sooner; the
// callback comes in the frame after the activation and finds the scene active.
TEST_F(SceneLoaderTest, AnotherSceneLoadsBehindAfterOneSecond) {
    std::optional<double> calledAt;
    std::string activeAtCallback;
    const double startedAt = GetEngine().Time().SinceStart();
    loader->LoadScene("GameScene", [&] {
        calledAt = GetEngine().Time().SinceStart();
        activeAtCallback = ActiveScene();
    });
    EXPECT_FALSE(calledAt.has_value());

    std::optional<double> activatedAt;
    // The frame limit makes a load that never finishes fail at the assertions below instead of
    // looping forever.
    for (int frame = 0; frame < 90 && !calledAt; ++frame) {
        RunFrames(1);
        if (!activatedAt && ActiveScene() == "GameScene") {
            // Time has advanced at the end of the activating frame.
            activatedAt = GetEngine().Time().SinceStart() - FrameTime();
        }
    }
    ASSERT_TRUE(calledAt.has_value());
    ASSERT_TRUE(activatedAt.has_value());
    // The small tolerance absorbs rounding in the summed frame times; the upper bound allows two
    // frames beyond the full second.
    EXPECT_GE(*activatedAt - startedAt, 1.0 - 1e-6);
    EXPECT_LT(*activatedAt - startedAt, 1.0 + 2 * FrameTime());
    EXPECT_NEAR(*calledAt - *activatedAt, FrameTime(), 1e-4);
    EXPECT_EQ(activeAtCallback, "GameScene");
    // The runner survives the load, and so do the routines on it.
    EXPECT_TRUE(engine::Ref<engine::SceneObject>(runnerObject).Alive());
}

TEST_F(SceneLoaderTest, AnEmptyCallbackIsAllowed) {
    loader->LoadScene("GameScene");
    // Longer than the one second hold, with room for the frames around the activation.
    RunSeconds(1.2f);
    EXPECT_EQ(ActiveScene(), "GameScene");
}

} // namespace
