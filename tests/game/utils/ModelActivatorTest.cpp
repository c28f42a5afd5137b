/*
 * Checks that the activator switches on one randomly picked model in its first frame and reports
 * that pick consistently through its index, its model reference and the children's active flags.
 * The statue is loaded, inspected before and after one frame, then destroyed, over many rounds, so
 * that the randomness can be judged too. An activator with an empty list must log an error and
 * keep the index at -1.
 */
#include "utils/ModelActivator.h"

#include "support/GameFixture.h"

#include "engine/core/SceneObject.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

using nestwild::utils::ModelActivator;

namespace {

// A dinosaur statue with three model variants, all authored switched off.
class ModelActivatorTest : public game::testing::GameFixture {
protected:
    ModelActivator* LoadStatue() {
        auto roots = Load(R"({"objects": [{"name": "Statue", "components": [{"type": "ModelActivator",
            "_models": ["#a", "#b", "#c"]}], "children": [
                {"name": "A", "id": "a", "active": false},
                {"name": "B", "id": "b", "active": false},
                {"name": "C", "id": "c", "active": false}]}]})");
        EXPECT_EQ(roots.size(), 1u);
        // A fatal assertion cannot be used in a function that returns a value, so a failed load is
        // turned into null here and the caller asserts on it.
        statue = roots.empty() ? nullptr : roots[0];
        return statue == nullptr ? nullptr : statue->Get<ModelActivator>();
    }

    int ActiveModels() const {
        int active = 0;
        for (int i = 0; i < statue->ChildCount(); ++i) {
            active += statue->Child(i).ActiveSelf() ? 1 : 0;
        }
        return active;
    }

    engine::SceneObject* statue = nullptr;
};

TEST_F(ModelActivatorTest, ShowsExactlyOneRandomModelOnStart) {
    std::set<int> chosen;
    for (int round = 0; round < 30; ++round) {
        ModelActivator* activator = LoadStatue();
        ASSERT_NE(activator, nullptr);
        // Loading alone picks nothing: until a frame has run, the index is -1 and the model
        // reference is empty.
        EXPECT_EQ(activator->GetModelIndex(), -1);
        EXPECT_FALSE(activator->GetModel());
        RunFrames(1);
        const int index = activator->GetModelIndex();
        ASSERT_GE(index, 0);
        ASSERT_LT(index, 3);
        EXPECT_EQ(ActiveModels(), 1);
        // The count of one and this check together rule out both a second active model and an
        // index that names the wrong child.
        EXPECT_TRUE(statue->Child(index).ActiveSelf());
        EXPECT_EQ(activator->GetModel().Get(), &statue->Child(index));
        chosen.insert(index);
        engine::Destroy(*statue);
        RunFrames(1);
    }
    // With an even pick, a given variant is missed in all 30 rounds with a chance of (2/3)^30,
    // about 5 in a million, so a chance failure is very unlikely.
    EXPECT_EQ(chosen.size(), 3u) << "every variant comes up";
}

TEST_F(ModelActivatorTest, NoModelsIsReported) {
    auto roots = Load(R"({"objects": [{"name": "Empty", "components": [{"type": "ModelActivator"}]}]})");
    ASSERT_EQ(roots.size(), 1u);
    RunFrames(1);
    EXPECT_THAT(TakeErrors(), ::testing::ElementsAre("ModelActivator on 'Empty' has no models to choose from"));
    EXPECT_EQ(roots[0]->Get<ModelActivator>()->GetModelIndex(), -1);
}

} // namespace
