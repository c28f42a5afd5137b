/*
 * Checks a registry that hands out effect pools by their place in an authored array, and that
 * answers an index outside the array with an empty result and a logged error.
 */
#include "utils/FXPools.h"

#include "support/GameFixture.h"
#include "utils/FXPool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using nestwild::utils::FXPool;
using nestwild::utils::FXPools;

namespace {

class FXPoolsTest : public game::testing::GameFixture {};

TEST_F(FXPoolsTest, HandsOutPoolsByTheirIndexAndNothingOutsideTheArray) {
    auto roots = Load(R"({"objects": [
        {"name": "Pools", "components": [{"type": "FXPools", "_pools": ["#money/FXPool", "#food/FXPool"]}]},
        {"name": "Money", "id": "money", "components": [{"type": "FXPool"}]},
        {"name": "Food", "id": "food", "components": [{"type": "FXPool"}]}
    ]})");
    ASSERT_EQ(roots.size(), 3u);
    // Looked up through the engine, without a reference to the loaded object.
    FXPools* pools = FXPools::Instance(GetEngine());
    ASSERT_NE(pools, nullptr);

    EXPECT_EQ(pools->GetPool(0).Get(), roots[1]->Get<FXPool>());
    EXPECT_EQ(pools->GetPool(1).Get(), roots[2]->Get<FXPool>());
    EXPECT_FALSE(pools->GetPool(2));
    EXPECT_FALSE(pools->GetPool(-1));
    // With two pools the valid indices are 0 and 1. The errors are compared as a list, so their
    // order must follow the two calls above.
    EXPECT_EQ(TakeErrors(), (std::vector<std::string>{"FXPools on Pools has no pool 2 (it has 2)",
                                                      "FXPools on Pools has no pool -1 (it has 2)"}));
}

} // namespace
