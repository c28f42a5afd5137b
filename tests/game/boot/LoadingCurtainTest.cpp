#include "boot/LoadingCurtain.h"

#include "boot/ShellTestSupport.h"
#include "support/GameFixture.h"

#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

using nestwild::boot::LoadingCurtain;

namespace {

using game::testing::CurtainFrame;

struct FadeCase {
    float frameTime;
    int framesPerStep;
};

class LoadingCurtainTest : public game::testing::GameFixture, public ::testing::WithParamInterface<FadeCase> {
protected:
    LoadingCurtain& Curtain() { return *Load(game::testing::CurtainScene).at(0)->Get<LoadingCurtain>(); }
};

TEST_F(LoadingCurtainTest, ShowCoversAtOnceAndTheCurtainSurvivesSceneLoads) {
    LoadingCurtain& curtain = Curtain();
    curtain.Owner().SetActive(false);

    curtain.Show();

    EXPECT_TRUE(curtain.Owner().ActiveSelf());
    EXPECT_EQ(curtain.Curtain->Alpha(), 1.0f);
    EXPECT_EQ(&curtain.Owner().GetScene(), &GetEngine().Scenes().PersistentScene());
}

// From full cover the fade takes 34 lowerings of 0.03, each followed by a wait of
// 0.03 s (whole frames, so a little longer at 60 frames a second), and then
// switches the curtain off.
TEST_P(LoadingCurtainTest, HideFadesInStepsThenSwitchesOff) {
    SetFrameTime(GetParam().frameTime);
    LoadingCurtain& curtain = Curtain();
    curtain.Show();
    RunFrames(2);

    // Hidden from inside a frame, as the level state does from the load routine.
    std::optional<double> hiddenAt;
    engine::Subscription hider = engine::EveryFrame(GetEngine(), [&] {
        if (!hiddenAt) {
            hiddenAt = GetEngine().Time().SinceStart();
            curtain.Hide();
            // The first lowering happens inside the call.
            EXPECT_FLOAT_EQ(curtain.Curtain->Alpha(), 0.97f);
        }
    });
    std::vector<CurtainFrame> track;
    for (int frame = 0; frame < 34 * GetParam().framesPerStep + 5; ++frame) {
        RunFrames(1);
        track.push_back(game::testing::Observe(curtain));
    }
    ASSERT_TRUE(hiddenAt.has_value());

    std::vector<CurtainFrame> lowerings = game::testing::Lowerings(track, 1.0f);
    ASSERT_EQ(lowerings.size(), 34u);
    for (std::size_t step = 0; step < lowerings.size(); ++step) {
        const float expected = std::max(0.0f, 1.0f - 0.03f * static_cast<float>(step + 1));
        EXPECT_NEAR(lowerings[step].alpha, expected, 1e-5f) << "step " << step;
        EXPECT_TRUE(lowerings[step].active);
        if (step > 0) {
            EXPECT_GE(lowerings[step].time - lowerings[step - 1].time, 0.03 - 1e-6) << "step " << step;
        }
    }
    // Switched off one wait after the last lowering, and not before.
    int firstOff = -1;
    for (std::size_t i = 0; i < track.size(); ++i) {
        if (!track[i].active) {
            firstOff = static_cast<int>(i);
            break;
        }
    }
    ASSERT_GE(firstOff, 0) << "the curtain was never switched off";
    EXPECT_EQ(firstOff, 34 * GetParam().framesPerStep);
    // Observed after each frame, when the clock already shows the next one.
    EXPECT_GE(track[static_cast<std::size_t>(firstOff)].time - FrameTime() - *hiddenAt, 34 * 0.03 - 1e-4);
    EXPECT_FALSE(track.back().active);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, LoadingCurtainTest,
                         ::testing::Values(FadeCase{1.0f / 60.0f, 2}, FadeCase{1.0f / 30.0f, 1}, FadeCase{0.05f, 1}));

} // namespace
