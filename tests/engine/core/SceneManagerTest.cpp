#include "engine/core/SceneManager.h"

#include "Recorder.h"

#include "engine/core/App.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneSource.h"
#include "engine/testing/EngineFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

// Starts loading "Game" as soon as it is created, as a game's entry point does.
class NextSceneLoader : public Component {
public:
    void OnCreate() override { GetEngine().Scenes().LoadSceneAsync("Game"); }
};

// Builds every scene as one held root carrying a recorder named after the scene.
class RecordingSource : public SceneSource {
public:
    explicit RecordingSource(std::vector<std::string>& journal) : _journal(journal) {}
    Result<void, LoadError> BuildHeld(const std::string& sceneName, Scene& scene) override {
        // Fails before anything is created, so the scene is left without a partly built root.
        if (sceneName == "Missing") {
            return Failure(LoadError{"scenes/Missing.json", "", "no such file"});
        }
        SceneObject& root = scene.CreateRoot(sceneName + "Root", true);
        if (sceneName == "Entry") {
            root.Add<NextSceneLoader>();
        }
        Recorder& recorder = root.Add<Recorder>(_journal, sceneName);
        recorder.recordTicks = false;
        return {};
    }

private:
    std::vector<std::string>& _journal;
};

class SceneManagerTest : public EngineFixture {
protected:
    void SetUp() override {
        // The base set-up runs before the engine is first used. The manager is given a pointer to
        // the source, which therefore has to stay alive while scenes are loaded.
        EngineFixture::SetUp();
        GetEngine().Scenes().SetSource(&source);
    }
    SceneManager& Scenes() { return GetEngine().Scenes(); }

    // Declared before the source, which keeps a reference to it, so it is built first and
    // destroyed last.
    std::vector<std::string> journal;
    RecordingSource source{journal};
};

TEST_F(SceneManagerTest, HeldLoadActivatesInStepTenOnceAllowed) {
    ASSERT_TRUE(Scenes().LoadSceneNow("Boot"));
    auto load = Scenes().LoadSceneAsync("Game");
    // Set before any frame runs, because a frame may otherwise activate the scene. While it is
    // false, progress rests at 0.9 and Boot stays active.
    load->allowSceneActivation = false;
    RunFrames(3);
    EXPECT_FALSE(load->IsDone());
    EXPECT_EQ(Scenes().ActiveSceneName(), "Boot");
    EXPECT_FLOAT_EQ(load->Progress(), 0.9f);

    journal.clear();
    load->allowSceneActivation = true;
    RunFrames(1);
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(Scenes().ActiveSceneName(), "Game");
    // The old scene is destroyed before the new one wakes, within one frame. Activation comes
    // after that frame's start phase, so OnStart follows in the next frame.
    EXPECT_THAT(journal, ElementsAre("Boot.OnDisable", "Boot.OnDestroy", "Game.OnCreate", "Game.OnEnable"));
    RunFrames(1);
    EXPECT_EQ(journal.back(), "Game.OnStart");
    EXPECT_THAT(EngineLines(), ::testing::Contains("Scene activated: Game"));
}

TEST_F(SceneManagerTest, ALoadStartedWhileTheFirstSceneWakesIsKept) {
    // The root wakes inside this call and requests Game from its OnCreate. Finishing the outer
    // load must not discard that request, which one frame then carries out.
    ASSERT_TRUE(Scenes().LoadSceneNow("Entry"));
    EXPECT_EQ(Scenes().ActiveSceneName(), "Entry");
    RunFrames(1);
    EXPECT_EQ(Scenes().ActiveSceneName(), "Game");
}

TEST_F(SceneManagerTest, PersistentObjectsSurviveLoads) {
    ASSERT_TRUE(Scenes().LoadSceneNow("Boot"));
    SceneObject& kept = Create("curtain");
    Ref<SceneObject> keptRef(kept);
    KeepAlive(kept);
    // Serves as the counterpart: the Boot root must vanish, which proves that the load really
    // cleared the scene the curtain survived.
    Ref<SceneObject> bootRoot(Scenes().ActiveScene().Roots().front().get());
    Scenes().LoadScene("Game");
    RunFrames(1);
    EXPECT_TRUE(keptRef);
    EXPECT_FALSE(bootRoot);
}

TEST_F(SceneManagerTest, LoadingTheActiveSceneCompletesInsideTheCall) {
    ASSERT_TRUE(Scenes().LoadSceneNow("Boot"));
    journal.clear();
    auto load = Scenes().LoadSceneAsync("Boot");
    EXPECT_TRUE(load->IsDone());
    // An empty journal shows that the scene was neither rebuilt nor woken again.
    EXPECT_TRUE(journal.empty());
}

TEST_F(SceneManagerTest, AFailedLoadLeavesTheActiveSceneAlone) {
    ASSERT_TRUE(Scenes().LoadSceneNow("Boot"));
    auto load = Scenes().LoadSceneAsync("Missing");
    EXPECT_TRUE(load->Failed());
    // Gives a wrongly queued activation the chance to show itself.
    RunFrames(2);
    EXPECT_EQ(Scenes().ActiveSceneName(), "Boot");
    std::vector<std::string> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Missing"), std::string::npos);
}

TEST_F(SceneManagerTest, QuittingIsAnnouncedBeforeAnythingIsDestroyed) {
    ASSERT_TRUE(Scenes().LoadSceneNow("Boot"));
    RunFrames(1);
    journal.clear();
    Subscription quitting = App::Quitting().Subscribe([this] { journal.push_back("Quitting"); });
    // Teardown happens inside this call, so no frame is needed before the check.
    GetEngine().Quit();
    EXPECT_THAT(journal, ElementsAre("Quitting", "Boot.OnDisable", "Boot.OnDestroy"));
}

} // namespace
} // namespace engine::testing
