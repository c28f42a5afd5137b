/*
 * Checks the tracker component that remembers the current level and when it began. It learns of a
 * new level through the ChangeLevelNumberEvent of the game variables and takes the time from a
 * clock the tests set by hand. One tracker per engine is live at a time, found through Instance,
 * and it sits in the persistent scene. The game variables have to be registered before a tracker
 * is created.
 */
#include "services/AnalyticsService.h"

#include "support/GameFixture.h"
#include "support/SavedGameVariables.h"

#include "engine/base/Clock.h"
#include "engine/core/Objects.h"

#include <gtest/gtest.h>

#include <memory>

using nestwild::services::AnalyticsService;
using nestwild::services::IGameVariables;

namespace {

constexpr const char* TrackerScene =
    R"({"objects": [{"name": "Analytics", "components": [{"type": "AnalyticsService"}]}]})";

// One fixed day, so two times differ only by hour and minute.
engine::LocalDateTime At(int hour, int minute) {
    return engine::LocalDateTime{2024, 5, 17, hour, minute, 0, 0};
}

class AnalyticsServiceTest : public game::testing::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        variables = &game::testing::RegisterSavedGameVariables(GetEngine());
        engine::Clock::SetOverride(At(9, 0));
    }
    void TearDown() override {
        // The override is static and would outlast this test, leaving later ones with a clock
        // stuck in the past.
        engine::Clock::SetOverride(std::nullopt);
        GameFixture::TearDown();
    }

    AnalyticsService& CreateTracker() { return *Load(TrackerScene).at(0)->Get<AnalyticsService>(); }

    IGameVariables* variables = nullptr;
};

TEST_F(AnalyticsServiceTest, EachLevelChangeRestartsTheLevelClock) {
    AnalyticsService& tracker = CreateTracker();
    EXPECT_EQ(AnalyticsService::Instance(GetEngine()), &tracker);
    // The tracker does not read the stored level on creation. It stays at 0 until the first event,
    // which then carries 2, as a fresh game starts at level 1.
    EXPECT_EQ(tracker.LevelNumber(), 0);
    EXPECT_EQ(tracker.LevelStartTime(), At(9, 0));

    engine::Clock::SetOverride(At(9, 25));
    variables->IterateLevelNumber();

    EXPECT_EQ(tracker.LevelNumber(), 2);
    EXPECT_EQ(tracker.LevelStartTime(), At(9, 25));
    // The reports exist for the level hooks but send nothing anywhere.
    tracker.LevelStartEvent(2);
    tracker.LevelFinishEvent(1, true, 1500.0);
    EXPECT_TRUE(GameLines().empty());
}

TEST_F(AnalyticsServiceTest, ALaterCopyRemovesItselfAndLeavesTheLiveTracker) {
    AnalyticsService& tracker = CreateTracker();
    // Held through a Ref, which can be asked whether the object is still alive; a plain pointer
    // would dangle once the copy is gone.
    engine::Ref<engine::SceneObject> copy(Load(TrackerScene).at(0));

    EXPECT_EQ(AnalyticsService::Instance(GetEngine()), &tracker);
    RunFrames(1);
    EXPECT_FALSE(copy.Alive());
    EXPECT_EQ(AnalyticsService::Instance(GetEngine()), &tracker);

    // The copy must take neither the live tracker's subscription nor its place as the instance
    // with it.
    variables->IterateLevelNumber();
    EXPECT_EQ(tracker.LevelNumber(), 2);
}

TEST_F(AnalyticsServiceTest, TheTrackerSurvivesSceneLoadsAndUnsubscribesWhenDestroyed) {
    AnalyticsService& tracker = CreateTracker();
    EXPECT_EQ(&tracker.Owner().GetScene(), &GetEngine().Scenes().PersistentScene());

    engine::Destroy(tracker.Owner());
    // The frame lets the destruction take effect before the checks.
    RunFrames(1);

    EXPECT_EQ(AnalyticsService::Instance(GetEngine()), nullptr);
    EXPECT_FALSE(variables->ChangeLevelNumberEvent.HasSubscribers());
    // Raises the event once more with the tracker gone; a subscription left behind would call into
    // a destroyed object.
    variables->IterateLevelNumber();
}

} // namespace
