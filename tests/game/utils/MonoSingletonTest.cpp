/*
 * Checks the one-slot-per-class registry behind the singleton base: who gets the slot, what is
 * logged, and when the slot reads as empty again. Tests load objects carrying an FXPools component
 * and compare what Instance returns for the engine with the component found on the object.
 * Ordinary log lines are read through GameLines and errors through TakeErrors, so the absent and
 * duplicate cases are told apart by channel as well as by text.
 */
#include "utils/MonoSingleton.h"

#include "support/GameFixture.h"
#include "utils/FXPools.h"

#include "engine/core/Objects.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using nestwild::utils::FXPools;
using nestwild::utils::MonoSingleton;

// A singleton class inside a namespace, to see how its name is printed.
namespace Park::Tools {
class Probe : public MonoSingleton<Probe> {};
} // namespace Park::Tools

namespace {

using engine::SceneObject;

class MonoSingletonTest : public game::testing::GameFixture {
protected:
    // Returns null unless exactly one root was loaded, so callers assert before dereferencing. The
    // name is pasted into the JSON unescaped and must not contain quotes or backslashes.
    SceneObject* LoadPools(const std::string& name) {
        auto roots = Load(R"({"objects": [{"name": ")" + name + R"(", "components": [{"type": "FXPools"}]}]})");
        return roots.size() == 1 ? roots[0] : nullptr;
    }
};

TEST_F(MonoSingletonTest, ReadingBeforeAnyInstanceLogsThereIsNoAndYieldsNothing) {
    EXPECT_EQ(FXPools::Instance(GetEngine()), nullptr);
    EXPECT_EQ(Park::Tools::Probe::Instance(GetEngine()), nullptr);
    // The namespace of Probe is printed with dots in place of the double colons, while FXPools
    // appears without its own namespace.
    EXPECT_EQ(GameLines(), (std::vector<std::string>{"There's no FXPools", "There's no Park.Tools.Probe"}));
}

TEST_F(MonoSingletonTest, FirstInstanceRegistersAndItsCreationLogsThereIsNoOnce) {
    SceneObject* first = LoadPools("First");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(FXPools::Instance(GetEngine()), first->Get<FXPools>());
    // The line comes from the creation; the successful read just above must not add a second one.
    EXPECT_EQ(GameLines(), (std::vector<std::string>{"There's no FXPools"}));
}

TEST_F(MonoSingletonTest, DuplicateIsReportedOnceAndLeftUnregisteredButAlive) {
    SceneObject* first = LoadPools("First");
    SceneObject* second = LoadPools("Second");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The reference can be asked whether the component is still alive after the frames below,
    // which a raw pointer could not answer.
    engine::Ref<FXPools> duplicate(second->Get<FXPools>());

    // Taking the errors here leaves the later check to show that the two further frames did not
    // report the duplicate again.
    EXPECT_EQ(TakeErrors(), (std::vector<std::string>{"There's more than one FXPools"}));
    RunFrames(2);
    EXPECT_EQ(FXPools::Instance(GetEngine()), first->Get<FXPools>());
    EXPECT_TRUE(duplicate.Alive());
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(MonoSingletonTest, DestroyedInstanceReadsAsAbsentAndTheNextOneTakesTheSlot) {
    SceneObject* first = LoadPools("First");
    ASSERT_NE(first, nullptr);
    engine::Destroy(*first);
    RunFrames(1);
    EXPECT_EQ(FXPools::Instance(GetEngine()), nullptr);

    SceneObject* second = LoadPools("Second");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(FXPools::Instance(GetEngine()), second->Get<FXPools>());
    // No duplicate error means the destroyed instance no longer counted when the second one was
    // created.
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(MonoSingletonTest, RestartEmptiesTheSlot) {
    ASSERT_NE(LoadPools("First"), nullptr);
    Restart();
    EXPECT_EQ(FXPools::Instance(GetEngine()), nullptr);
    SceneObject* afterRestart = LoadPools("AfterRestart");
    ASSERT_NE(afterRestart, nullptr);
    EXPECT_EQ(FXPools::Instance(GetEngine()), afterRestart->Get<FXPools>());
    EXPECT_TRUE(TakeErrors().empty());
}

} // namespace
