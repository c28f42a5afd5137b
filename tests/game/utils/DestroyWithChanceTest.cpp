/*
 * Checks a component that decides at random, when it starts, whether its object stays. A helper
 * loads many equal objects, runs one frame and counts those left.
 */
#include "utils/DestroyWithChance.h"

#include "support/GameFixture.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class DestroyWithChanceTest : public game::testing::GameFixture {
protected:
    // How many of `count` bushes are left after their start.
    int Survivors(int count, const std::string& fields) {
        std::string objects;
        for (int i = 0; i < count; ++i) {
            objects += std::string(i == 0 ? "" : ",") +
                       R"({"name": "Bush", "components": [{"type": "DestroyWithChance")" + fields + "}]}";
        }
        // The pointers become Refs before the frame runs, since afterwards some of them may point
        // to destroyed objects.
        std::vector<engine::Ref<engine::SceneObject>> bushes;
        for (engine::SceneObject* bush : Load(R"({"objects": [)" + objects + "]}")) {
            bushes.emplace_back(bush);
        }
        EXPECT_EQ(static_cast<int>(bushes.size()), count);
        RunFrames(1);
        int alive = 0;
        for (const auto& bush : bushes) {
            alive += bush ? 1 : 0;
        }
        return alive;
    }
};

TEST_F(DestroyWithChanceTest, ChanceOfStayingDecidesOnStart) {
    EXPECT_EQ(Survivors(200, R"(, "chanceOfStaying": 1)"), 200);
    EXPECT_EQ(Survivors(200, R"(, "chanceOfStaying": 0)"), 0);
    // With a chance of one half, 400 bushes leave 200 on average with a standard deviation of 10,
    // so these limits lie five deviations away.
    const int even = Survivors(400, "");
    EXPECT_GT(even, 150) << "the default keeps about half";
    EXPECT_LT(even, 250);
}

} // namespace
