/*
 * Checks that a level-up plays its effect from the controller's current pool, at the world
 * position of the place, and that replacing the pool redirects the next level-up. SetUp loads the
 * scene, keeps raw pointers into it and runs one frame before the test body calls the controller.
 * Which pool was used is read from the effects themselves: the one in use is playing, while the
 * other is inactive in the tree.
 */
#include "utils/LvlUpFXController.h"

#include "support/GameFixture.h"
#include "utils/FXPool.h"

#include "engine/animation/ParticleEffect.h"
#include "engine/core/SceneObject.h"

#include <gtest/gtest.h>

using nestwild::utils::FXPool;
using nestwild::utils::LvlUpFXController;

namespace {

using engine::ParticleEffect;
using engine::Vector3;

// Two one-effect pools; the controller starts on the first and its place sits
// under a moved parent, so the effect must land on the place's world position.
class LvlUpFXControllerTest : public game::testing::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        auto roots = Load(R"({"objects": [
            {"name": "Controller", "components": [{"type": "LvlUpFXController",
                "_lvlUpsPool": "#first/FXPool", "_fxPlace": "#place/Transform"}]},
            {"name": "Dino", "position": [10, 0, 0], "children": [
                {"name": "Place", "id": "place", "position": [0, 2, 0]}]},
            {"name": "First", "id": "first", "components": [{"type": "FXPool", "_lifeTime": 1,
                "_particles": ["#fxA/ParticleEffect"]}]},
            {"name": "Second", "id": "second", "components": [{"type": "FXPool", "_lifeTime": 1,
                "_particles": ["#fxB/ParticleEffect"]}]},
            {"name": "FxA", "id": "fxA", "components": [{"type": "ParticleEffect", "loop": true}]},
            {"name": "FxB", "id": "fxB", "components": [{"type": "ParticleEffect", "loop": true}]}
        ]})");
        // The indices below follow the order of the JSON array. Place is a child of Dino and so
        // not a root, which is why seven named objects give six roots.
        ASSERT_EQ(roots.size(), 6u);
        controller = roots[0]->Get<LvlUpFXController>();
        second = roots[3]->Get<FXPool>();
        effectA = roots[4]->Get<ParticleEffect>();
        effectB = roots[5]->Get<ParticleEffect>();
        RunFrames(1);
    }

    LvlUpFXController* controller = nullptr;
    FXPool* second = nullptr;
    ParticleEffect* effectA = nullptr;
    ParticleEffect* effectB = nullptr;
};

TEST_F(LvlUpFXControllerTest, PlaysFromItsPoolAtThePlacesWorldPosition) {
    controller->LvlUp();
    EXPECT_TRUE(effectA->IsPlaying());
    // Dino at (10, 0, 0) plus the local offset (0, 2, 0) gives (10, 2, 0); using the local
    // position by mistake would give (0, 2, 0).
    EXPECT_EQ(effectA->GetTransform().Position(), (Vector3{10, 2, 0}));
    EXPECT_FALSE(effectB->Owner().ActiveInTree());
}

TEST_F(LvlUpFXControllerTest, SetPoolSwitchesThePoolPlayedFrom) {
    controller->SetPool(second);
    controller->LvlUp();
    EXPECT_FALSE(effectA->Owner().ActiveInTree());
    EXPECT_TRUE(effectB->IsPlaying());
}

} // namespace
