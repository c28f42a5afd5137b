/*
 * Loads a scene from inline JSON and checks that the authored collider fields reach the
 * components, and that the loaded colliders take part in trigger detection. The fixture chains a
 * registry, a template catalogue and a scene loader on top of the running engine. The test first
 * reads the fields back, then runs one physics step.
 */
#include "engine/physics/PhysicsComponents.h"

#include "PhysicsFixture.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/TemplateCatalogue.h"
#include "engine/physics/CapsuleCollider.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

class PhysicsComponentsTest : public PhysicsFixture {
protected:
    void SetUp() override {
        PhysicsFixture::SetUp();
        RegisterPhysicsComponents(registry);
        // The component types are registered before the catalogue is built over the registry; the
        // loader comes last because it is built from the catalogue.
        templates = std::make_unique<TemplateCatalogue>(registry, std::filesystem::temp_directory_path());
        scenes = std::make_unique<SceneLoader>(*templates);
    }

    // Members are destroyed in reverse order, so the loader goes before the catalogue and the
    // catalogue before the registry each was built on.
    ComponentRegistry registry;
    std::unique_ptr<TemplateCatalogue> templates;
    std::unique_ptr<SceneLoader> scenes;
};

TEST_F(PhysicsComponentsTest, SceneTextAuthorsEveryField) {
    const auto built = scenes->AddToActiveScene(GetEngine(), "scenes/Inline.json", R"({"objects": [
        {"name": "zone", "components": [
            {"type": "BoxCollider", "center": [0, 1, 0], "isTrigger": true, "size": [4, 2, 4]}]},
        {"name": "walker", "position": [0, 1, 0], "components": [
            {"type": "Body"},
            {"type": "CapsuleCollider", "radius": 0.3, "height": 1.8, "direction": 2},
            {"type": "SphereCollider", "radius": 0.25, "center": [0, 0.5, 0]}]}
    ]})");
    ASSERT_TRUE(built) << built.Error().Text();
    const std::vector<SceneObject*>& roots = *built;
    ASSERT_EQ(roots.size(), 2u);

    auto* zone = roots[0]->Get<BoxCollider>();
    EXPECT_TRUE(zone->IsTrigger());
    EXPECT_EQ(zone->Center(), glm::vec3(0, 1, 0));
    EXPECT_EQ(zone->Size(), glm::vec3(4, 2, 4));
    auto* capsule = roots[1]->Get<CapsuleCollider>();
    EXPECT_FLOAT_EQ(capsule->Radius(), 0.3f);
    EXPECT_FLOAT_EQ(capsule->Height(), 1.8f);
    EXPECT_EQ(capsule->Direction(), 2);
    EXPECT_FLOAT_EQ(roots[1]->Get<SphereCollider>()->Radius(), 0.25f);

    // Loaded colliders are in the world: the walker's two volumes each enter the zone.
    Journal journal;
    Record(*zone, journal);
    // The zone spans y 0 to 2 around the walker at y 1. The log writes object names, not
    // colliders, so the capsule and the sphere produce two equal lines.
    EXPECT_THAT(StepAndTake(journal), ElementsAre("zone enter walker", "zone enter walker"));
}

} // namespace
} // namespace engine::testing
