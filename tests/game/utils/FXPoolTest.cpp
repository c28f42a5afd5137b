#include "utils/FXPool.h"

#include "support/GameFixture.h"

#include "engine/animation/ParticleEffect.h"
#include "engine/core/Objects.h"

#include <gtest/gtest.h>

#include <vector>

using nestwild::utils::FXPool;

namespace {

using engine::ParticleEffect;
using engine::SceneObject;
using engine::Vector3;

// A pool of three looping effects, each on its own root object (as in the park,
// where effects are not children of the pool), with a life time of one second.
class FXPoolTest : public game::testing::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // Binary-exact, so one second is exactly eight frames: a request made between
        // frames belongs to the next frame's time, and its effect is free again in
        // the ninth frame run after it.
        SetFrameTime(0.125f);
        auto roots = Load(R"({"objects": [
            {"name": "Pool", "components": [{"type": "FXPool", "_lifeTime": 1,
                "_particles": ["#fx0/ParticleEffect", "#fx1/ParticleEffect", "#fx2/ParticleEffect"]}]},
            {"name": "Fx0", "id": "fx0", "components": [{"type": "ParticleEffect", "loop": true}]},
            {"name": "Fx1", "id": "fx1", "components": [{"type": "ParticleEffect", "loop": true}]},
            {"name": "Fx2", "id": "fx2", "components": [{"type": "ParticleEffect", "loop": true}]}
        ]})");
        ASSERT_EQ(roots.size(), 4u);
        poolObject = roots[0];
        pool = roots[0]->Get<FXPool>();
        for (int i = 1; i < 4; ++i) {
            effects.push_back(roots[static_cast<std::size_t>(i)]->Get<ParticleEffect>());
        }
        RunFrames(1); // the pool's start switches its effects off
    }

    std::vector<bool> Busy() const {
        std::vector<bool> busy;
        for (const ParticleEffect* effect : effects) {
            busy.push_back(effect->Owner().ActiveInTree());
        }
        return busy;
    }

    SceneObject* poolObject = nullptr;
    FXPool* pool = nullptr;
    std::vector<ParticleEffect*> effects;
};

TEST_F(FXPoolTest, StartSwitchesEveryEffectOff) {
    EXPECT_EQ(Busy(), (std::vector<bool>{false, false, false}));
}

TEST_F(FXPoolTest, EachRequestTakesTheNextFreeEffectAtOnceAndAFullPoolDropsTheRequest) {
    const std::vector<Vector3> places{{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}};
    pool->GetFreeParticles(places[0]);
    // Busy before the call returns: a second request in the same frame takes another effect.
    EXPECT_EQ(Busy(), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(effects[0]->IsPlaying());
    pool->GetFreeParticles(places[1]);
    pool->GetFreeParticles(places[2]);
    pool->GetFreeParticles(places[3]);

    EXPECT_EQ(Busy(), (std::vector<bool>{true, true, true}));
    for (std::size_t i = 0; i < effects.size(); ++i) {
        EXPECT_EQ(effects[i]->GetTransform().Position(), places[i]) << "effect " << i;
        EXPECT_TRUE(effects[i]->IsPlaying()) << "effect " << i;
    }
}

TEST_F(FXPoolTest, AnEffectIsFreeAgainAfterItsLifeTimeAndTheEarliestFreeOneIsTakenFirst) {
    pool->GetFreeParticles({1, 0, 0});
    RunFrames(4);
    pool->GetFreeParticles({2, 0, 0});
    RunFrames(4);
    EXPECT_EQ(Busy(), (std::vector<bool>{true, true, false})) << "just under the life time";
    RunFrames(1);
    EXPECT_EQ(Busy(), (std::vector<bool>{false, true, false}));
    EXPECT_FALSE(effects[0]->IsPlaying());

    pool->GetFreeParticles({5, 0, 0});
    EXPECT_EQ(Busy(), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(effects[0]->GetTransform().Position(), (Vector3{5, 0, 0}));
}

TEST_F(FXPoolTest, SwitchingThePoolOffDoesNotLeaveAPlayingEffectOn) {
    pool->GetFreeParticles({1, 0, 0});
    poolObject->SetActive(false);
    RunFrames(9);
    EXPECT_EQ(Busy(), (std::vector<bool>{false, false, false}));
}

TEST_F(FXPoolTest, AnEffectDestroyedWhilePlayingEndsItsLifecycleQuietly) {
    pool->GetFreeParticles({1, 0, 0});
    engine::Destroy(effects[0]->Owner());
    RunFrames(10);
    effects.erase(effects.begin());
    pool->GetFreeParticles({2, 0, 0});
    EXPECT_EQ(Busy(), (std::vector<bool>{true, false}));
    EXPECT_TRUE(TakeErrors().empty());
}

} // namespace
