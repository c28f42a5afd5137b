#include "machines/PlayerTable.h"

#include "ChainScene.h"

#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using chain::testing::ChainScene;

// A 2-second camera view of machine M's building, sampled every frame.
class PlayerTableTest : public ChainScene {
protected:
    void Build() {
        LoadObjects(MachineObject("M") + R"(,
            {"name": "View", "id": "view", "active": false},
            {"name": "Tabel", "components": [{"type": "PlayerTabel", "_machine": "#M/Machine",
                "_cameraObject": "#view", "_initViewDuration": 2}]})");
        RunFrames(1);
    }

    // The times (since start) of the first and the last frame that ended with
    // the view on, over the next `seconds`; empty when it never came on.
    std::vector<double> ViewWindow(float seconds) {
        std::vector<double> window;
        engine::SceneObject& view = Root("View");
        for (int frame = 0; frame < static_cast<int>(seconds / FrameTime()); ++frame) {
            RunFrames(1);
            if (!view.ActiveSelf()) {
                continue;
            }
            if (window.empty()) {
                window.push_back(GetEngine().Time().SinceStart());
            }
            window.resize(1);
            window.push_back(GetEngine().Time().SinceStart());
        }
        return window;
    }
};

struct TableCase {
    const char* name;
    float createdAt;
    bool shown;
};

class PlayerTableCaseTest : public PlayerTableTest, public ::testing::WithParamInterface<TableCase> {};

// Whether the view shows is decided when it is due, three seconds after the
// creation, by whether five seconds have passed since start.
TEST_P(PlayerTableCaseTest, ShowsAViewThreeSecondsAfterABuildingInPlay) {
    Build();
    RunSeconds(GetParam().createdAt);
    const double createdAt = GetEngine().Time().SinceStart();
    MachineNamed("M").CreateMachine();

    std::vector<double> window = ViewWindow(8.0f);
    if (!GetParam().shown) {
        EXPECT_TRUE(window.empty());
        return;
    }
    ASSERT_EQ(window.size(), 2u);
    EXPECT_NEAR(window[0] - createdAt, 3.0, 0.05);
    EXPECT_NEAR(window[1] - window[0], 2.0, 0.05);
}

INSTANTIATE_TEST_SUITE_P(Creations, PlayerTableCaseTest,
                         ::testing::Values(TableCase{"OneSecondAfterStart", 1.0f, false},
                                           TableCase{"TwoAndAHalfSecondsAfterStart", 2.5f, true},
                                           TableCase{"TenSecondsAfterStart", 10.0f, true}),
                         [](const ::testing::TestParamInfo<TableCase>& info) { return std::string(info.param.name); });

TEST_F(PlayerTableTest, TheStartReplayOfABuiltMachineShowsNothing) {
    Build();
    MachineNamed("M").CreateMachine();
    Restart();
    Build();
    EXPECT_TRUE(ViewWindow(10.0f).empty());
}

// The view listens only while it exists: a creation after it is gone reaches nothing.
TEST_F(PlayerTableTest, ADestroyedViewIsNotCalledByALaterBuilding) {
    Build();
    engine::Destroy(Root("Tabel"));
    RunFrames(1);
    EXPECT_FALSE(MachineNamed("M").CreateMachineEvent.HasSubscribers());
    MachineNamed("M").CreateMachine();
    RunSeconds(1.0f);
    EXPECT_TRUE(TakeErrors().empty());
}

} // namespace
