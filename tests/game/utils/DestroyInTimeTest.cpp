#include "utils/DestroyInTime.h"

#include "support/GameFixture.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class DestroyInTimeTest : public game::testing::GameFixture {
protected:
    engine::Ref<engine::SceneObject> LoadSpark(const std::string& fields = "") {
        auto roots =
            Load(R"({"objects": [{"name": "Spark", "components": [{"type": "DestroyInTime")" + fields + "}]}]}");
        EXPECT_EQ(roots.size(), 1u);
        return roots.empty() ? engine::Ref<engine::SceneObject>() : engine::Ref<engine::SceneObject>(roots[0]);
    }
};

// Frames of 0.5 s add up exactly: 2 s have passed before the fifth frame, which
// is not more than the life time, so the sixth frame removes the object.
TEST_F(DestroyInTimeTest, GoesInTheFirstFrameAfterMoreThanItsLifeTimeHasPassed) {
    SetFrameTime(0.5f);
    engine::Ref<engine::SceneObject> spark = LoadSpark();
    RunFrames(5);
    EXPECT_TRUE(spark);
    RunFrames(1);
    EXPECT_FALSE(spark);
}

// At 60 frames a second, 120 steps of 1/60 s add up to just under 2 s in floats,
// so the frame that removes the object is the 122nd.
TEST_F(DestroyInTimeTest, AtSixtyFramesASecondTheTwoSecondsRunOutAfterTheHundredAndTwentiethFrame) {
    engine::Ref<engine::SceneObject> spark = LoadSpark();
    RunFrames(121);
    EXPECT_TRUE(spark);
    RunFrames(1);
    EXPECT_FALSE(spark);
}

TEST_F(DestroyInTimeTest, AuthoredLifeTime) {
    SetFrameTime(0.5f);
    engine::Ref<engine::SceneObject> spark = LoadSpark(R"(, "lifeTime": 0.75)");
    RunFrames(2);
    EXPECT_TRUE(spark);
    RunFrames(1);
    EXPECT_FALSE(spark);
}

} // namespace
