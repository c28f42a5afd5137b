#include "engine/runtime/EngineRuntime.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldVisitor.h"
#include "engine/physics/Collider.h"
#include "engine/testing/RuntimeFixture.h"

#include <gtest/gtest.h>

namespace engine::testing {
namespace {

// Counts trigger enters on its object.
class EnterCounter : public Component {
public:
    int enters = 0;
    void OnTriggerEntered(Collider& /*other*/) override { ++enters; }
};

class EngineRuntimeTest : public RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        Runtime().Registry().Register<EnterCounter>("EnterCounter");
    }
};

// A scene authored as JSON, with engine components of several modules, comes to
// life and its trigger fires when a body walks in.
TEST_F(EngineRuntimeTest, AuthoredSceneRunsWithPhysicsAndNavigation) {
    auto roots = Load(R"({"objects": [
        {"name": "Ground", "components": [{"type": "NavGround", "size": [20, 0.1, 20]}]},
        {"name": "Zone", "position": [3, 0, 0], "components": [
            {"type": "SphereCollider", "radius": 1, "isTrigger": true},
            {"type": "EnterCounter"}]},
        {"name": "Walker", "position": [-3, 0, 0], "components": [
            {"type": "Body"}, {"type": "SphereCollider", "radius": 0.5}]}
    ]})");
    ASSERT_EQ(roots.size(), 3u);
    auto* counter = roots[1]->Get<EnterCounter>();
    ASSERT_NE(counter, nullptr);
    for (int step = 0; step < 60; ++step) {
        roots[2]->GetTransform().SetPosition({-3.0f + step * 0.1f, 0.0f, 0.0f});
        RunFrames(1);
    }
    EXPECT_EQ(counter->enters, 1);
}

} // namespace
} // namespace engine::testing
