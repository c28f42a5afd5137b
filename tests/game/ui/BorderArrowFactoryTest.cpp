/*
 * Checks the factory that creates border arrows under one shared screen-space container, which it
 * makes when needed and keeps across scene loads. SetUp loads a main camera and registers the
 * asset provider and the factory; the tests then ask for arrows and inspect where they sit in the
 * hierarchy. They also cover a container destroyed between two arrows, an arrow turning toward an
 * off-screen target, and a container template that cannot be built.
 */
#include "ui/BorderArrowFactory.h"

#include "ArrowServices.h"
#include "support/GameFixture.h"
#include "ui/ArrowsContainer.h"
#include "ui/BorderArrow.h"

#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using nestwild::services::IAssetProvider;
using nestwild::ui::ArrowsContainer;
using nestwild::ui::BorderArrow;
using nestwild::ui::BorderArrowFactory;

namespace {

using engine::SceneObject;
using engine::Vector3;

class BorderArrowFactoryTest : public game::testing::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        auto roots = Load(R"({"objects": [{"name": "Camera", "components": [{"type": "Camera", "main": true}]}]})");
        ASSERT_EQ(roots.size(), 1u);
        camera = roots[0]->Get<engine::Camera>();
        factory = &game::testing::RegisterArrowServices(GetEngine());
    }

    // Looks for the object by address among the roots of the persistent scene. A child of such a
    // root gives false, so pass the container and not an arrow.
    bool IsKeptAlive(const SceneObject& object) {
        for (const auto& root : GetEngine().Scenes().PersistentScene().Roots()) {
            if (root.get() == &object) {
                return true;
            }
        }
        return false;
    }

    // Both are borrowed: the camera belongs to the loaded scene and the factory to the engine's
    // service registry.
    engine::Camera* camera = nullptr;
    BorderArrowFactory* factory = nullptr;
};

TEST_F(BorderArrowFactoryTest, ArrowsShareOneScreenSpaceContainerThatSurvivesSceneLoads) {
    const engine::Ref<BorderArrow> first = factory->CreateArrow();
    const engine::Ref<BorderArrow> second = factory->CreateArrow();
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_NE(first, second);

    engine::Transform* container = first->GetTransform().Parent();
    ASSERT_NE(container, nullptr);
    // The same parent for both arrows shows that the second call reused the container.
    EXPECT_EQ(second->GetTransform().Parent(), container);
    EXPECT_NE(container->Owner().Get<ArrowsContainer>(), nullptr);
    const engine::Canvas* canvas = engine::Canvas::Of(container->Owner());
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->ScreenSpace());
    EXPECT_TRUE(IsKeptAlive(container->Owner()));
    // A new arrow has no target until SetTarget is called.
    EXPECT_FALSE(first->Target());
}

TEST_F(BorderArrowFactoryTest, ADestroyedContainerIsMadeAgainForTheNextArrow) {
    const engine::Ref<BorderArrow> first = factory->CreateArrow();
    ASSERT_TRUE(first);
    // The arrow is a child of the container and goes with it. After the frame its reference tests
    // false.
    engine::Destroy(first->GetTransform().Parent()->Owner());
    RunFrames(1);
    EXPECT_FALSE(first);

    // The factory must notice that its earlier container is gone and build another, which again
    // has to be placed among the persistent roots.
    const engine::Ref<BorderArrow> next = factory->CreateArrow();
    ASSERT_TRUE(next);
    ASSERT_NE(next->GetTransform().Parent(), nullptr);
    EXPECT_TRUE(IsKeptAlive(next->GetTransform().Parent()->Owner()));
}

// The authored arrow: its graphic lies flat on the screen with its tip along the
// pivot's forward, so it points from the centre toward the target.
TEST_F(BorderArrowFactoryTest, TheArrowTemplatePointsItsGraphicAtTheTarget) {
    const engine::Ref<BorderArrow> arrow = factory->CreateArrow();
    ASSERT_TRUE(arrow);
    SceneObject& target = Create("Target");
    // Far beyond the left edge, at the same screen height of 960 where the pivot is expected. The
    // direction is then purely leftward, which makes the expected tip (-1, 0).
    target.GetTransform().SetPosition(camera->ScreenToWorld(-2000.0f, 960.0f, 10.0f));
    arrow->SetTarget(&target.GetTransform());
    // The arrow takes up its position and direction during a frame, not inside SetTarget.
    RunFrames(1);

    // The template nests the graphic under a pivot under the arrow; the pivot carries the position
    // and the graphic's up axis is the tip.
    engine::Transform& pivot = arrow->GetTransform().GetChild(0);
    const engine::Transform& graphic = pivot.GetChild(0);
    EXPECT_NEAR(pivot.Position().y, 960.0f, 0.02f);
    EXPECT_LT(pivot.Position().x, 540.0f);
    const Vector3 tip = graphic.Up();
    EXPECT_NEAR(tip.x, -1.0f, 1e-4f);
    EXPECT_NEAR(tip.y, 0.0f, 1e-4f);
    // The graphic may face toward or away from the viewer; only its alignment with the depth axis
    // matters, hence the absolute value.
    EXPECT_NEAR(std::fabs(graphic.Forward().z), 1.0f, 1e-4f) << "flat on the screen";
}

TEST_F(BorderArrowFactoryTest, MissingTemplatesGiveNoArrowAndAnErrorLine) {
    // A provider whose container template does not exist.
    class NoContainer final : public IAssetProvider {
    public:
        explicit NoContainer(engine::Engine& engine) : _engine(engine) {}
        engine::SceneObject* Instantiate(const std::string& path) override {
            // Only this overload redirects the path, so the container fails to build while the two
            // overloads below use their paths unchanged.
            return engine::Instantiate(_engine, engine::TemplateRef{"Missing/" + path});
        }
        engine::SceneObject* Instantiate(const std::string& path, const glm::vec3& at) override {
            return engine::Instantiate(_engine, engine::TemplateRef{path}, at);
        }
        engine::SceneObject* Instantiate(const std::string& path, engine::Transform& parent) override {
            return engine::Instantiate(engine::TemplateRef{path}, parent);
        }

    private:
        engine::Engine& _engine;
    } noContainer(GetEngine());
    // Built directly on the failing provider, leaving the registered factory alone. The provider
    // is declared first and so outlives it.
    BorderArrowFactory broken(noContainer);
    EXPECT_FALSE(broken.CreateArrow());
    const std::vector<std::string> errors = TakeErrors();
    // Exactly one error means the factory gives up once the container fails and does not go on to
    // log a second failure for the arrow.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Missing/ArrowsContainer"), std::string::npos) << errors[0];
}

} // namespace
