/*
 * Checks what survives when the fixture replaces its engine: the preferences store stays, while
 * kept objects, the frame count and registered statics start over. Each test sets up state, calls
 * Restart and reads it back; stored values are flushed before the restart.
 */
#include "engine/testing/EngineFixture.h"

#include "engine/base/PreferencesStore.h"
#include "engine/base/SqlitePreferencesStore.h"
#include "engine/core/App.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace engine::testing {
namespace {

class EngineFixtureTest : public EngineFixture {};

TEST_F(EngineFixtureTest, RestartKeepsTheStoreAndDropsEverythingElse) {
    App::Preferences().SetInt("Coins", 35);
    App::Preferences().Flush();
    SceneObject& kept = Create("kept");
    KeepAlive(kept);
    Ref<SceneObject> keptRef(kept);
    int quittingSeen = 0;
    Subscription quitting = App::Quitting().Subscribe([&quittingSeen] { ++quittingSeen; });
    // Moves the frame count off zero, so that the 0 expected after the restart must come from a
    // new engine.
    RunFrames(3);

    Restart();

    EXPECT_EQ(quittingSeen, 1);
    EXPECT_FALSE(keptRef) << "the persistent set goes with the old engine";
    EXPECT_EQ(App::Preferences().GetInt("Coins"), 35);
    EXPECT_EQ(GetEngine().Time().FrameCount(), 0);
    EXPECT_EQ(&App::Preferences(), &Preferences());
}

TEST_F(EngineFixtureTest, RestartOnASqliteStoreReadsTheFileBack) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "nestwild-fixture-restart";
    std::filesystem::remove_all(folder);
    UsePreferences(SqlitePreferencesStore::Open(folder / "store.db"));
    App::Preferences().SetString("Name", "Rex");
    App::Preferences().Flush();
    Restart();
    EXPECT_EQ(App::Preferences().GetString("Name"), "Rex");
    // A second handle on the file sees the flushed value too.
    auto reopened = SqlitePreferencesStore::Open(folder / "store.db");
    EXPECT_EQ(reopened->GetString("Name"), "Rex");
    reopened.reset();
    // Swaps in a memory store so that the fixture is no longer using the file when its folder is
    // removed.
    UsePreferences(std::make_unique<MemoryPreferencesStore>());
    std::filesystem::remove_all(folder);
}

TEST_F(EngineFixtureTest, StaticResetsRunOnRestart) {
    static int slot = 0;
    AddStaticReset([] { slot = 0; });
    // Set after registering, so the 0 below shows that the callback ran during Restart.
    slot = 5;
    Restart();
    EXPECT_EQ(slot, 0);
}

} // namespace
} // namespace engine::testing
