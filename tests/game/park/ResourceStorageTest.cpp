/*
 * Checks that a storage hands out the transforms listed in its _assistantPoints and gives null
 * when it lists none. A set gathers the answers, so the order and the repeats of the calls don't
 * matter.
 */
#include "park/ResourceStorage.h"

#include "park/FoodChainFixture.h"

#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <set>

using nestwild::park::ResourceStorage;

namespace {

class ResourceStorageTest : public park::testing::FoodChainFixture {};

TEST_F(ResourceStorageTest, HandsOutEveryAuthoredPointAndNothingElse) {
    LoadScene(R"({"objects": [
        {"name": "Storage", "components": [{"type": "ResourceStorage",
            "_assistantPoints": ["#a/Transform", "#b/Transform", "#c/Transform"]}], "children": [
            {"name": "A", "id": "a"}, {"name": "B", "id": "b"}, {"name": "C", "id": "c"}]},
        {"name": "Empty", "components": [{"type": "ResourceStorage"}]}
    ]})");
    std::set<engine::Transform*> seen;
    // Sixty calls leave room for a storage that picks at random: with three equally likely points,
    // one given point would be missed with a chance of (2/3)^60, about 3 in 10^11.
    for (int call = 0; call < 60; ++call) {
        seen.insert(Get<ResourceStorage>("Storage").AssistantPoint());
    }
    EXPECT_EQ(seen, (std::set<engine::Transform*>{&Find("A").GetTransform(), &Find("B").GetTransform(),
                                                  &Find("C").GetTransform()}));
    EXPECT_EQ(Get<ResourceStorage>("Empty").AssistantPoint(), nullptr) << "no point to hand out";
}

} // namespace
