/*
 * Tests the mapping between registered names and C++ component types in both directions, and its
 * use by the scene loader. Two types share the class name AgentMover in different namespaces, so
 * the tests check that the plain and the dotted name stay apart.
 */
#include "engine/data/ComponentRegistry.h"

#include "DataFixture.h"

#include <gtest/gtest.h>

namespace datatest {
namespace {

using ScriptsAgentMover = Internal::GameLogic::Characters::Scripts::AgentMover;

class ComponentRegistryTest : public DataFixture {};

TEST_F(ComponentRegistryTest, CreatesByNameAndNamesTypes) {
    std::unique_ptr<engine::Component> giver = registry.Create("FastGiver");
    ASSERT_NE(giver, nullptr);
    EXPECT_NE(dynamic_cast<FastGiver*>(giver.get()), nullptr);
    // An unknown name gives null, not an exception, so callers have to check.
    EXPECT_EQ(registry.Create("Nope"), nullptr);

    EXPECT_EQ(registry.FullName<AgentMover>(), "AgentMover");
    EXPECT_EQ(registry.FullName<ScriptsAgentMover>(), "Internal.GameLogic.Characters.Scripts.AgentMover");
    EXPECT_EQ(registry.NameOf(*giver), "FastGiver");
    // A type that is not registered goes by its C++ name.
    EXPECT_EQ(registry.FullName<StackSlot*>(), "datatest::StackSlot*");
}

TEST_F(ComponentRegistryTest, ScenesNameTheNamespacedTwinByItsDottedName) {
    const auto roots = Spawn(R"({"objects": [{"name": "Walker", "components": [
        {"type": "AgentMover", "_speed": 2},
        {"type": "Internal.GameLogic.Characters.Scripts.AgentMover", "_speed": 5}
    ]}]})");
    ASSERT_EQ(roots.size(), 1u);
    // Different speeds prove that each JSON entry reached its own type.
    EXPECT_FLOAT_EQ(roots[0]->Get<AgentMover>()->_speed, 2.0f);
    EXPECT_FLOAT_EQ(roots[0]->Get<ScriptsAgentMover>()->_speed, 5.0f);
}

#ifndef NDEBUG
TEST(ComponentRegistryDeathTest, RegisteringANameTwiceIsAProgrammingError) {
    // This style runs the test binary again for the death check instead of continuing in a bare
    // fork, which matters when other threads exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            engine::ComponentRegistry twice;
            twice.Register<ItemGiver>("Giver");
            twice.Register<FastGiver>("Giver");
        },
        "registered twice");
}
#endif

} // namespace
} // namespace datatest
