/*
 * Loads small JSON scenes through the loader and checks that what they author by type and field
 * name arrives in live UI components. SetUp fills the registry first, then builds the template
 * catalogue on it and the loader on the catalogue. Spawn sends scene text through that loader and
 * hands back the root objects. One test reads authored fields back through getters; the other
 * drives a press and release through scripted input and watches a counter on a component the
 * button refers to.
 */
#include "engine/ui/UiComponents.h"

#include "UiFixture.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/TemplateCatalogue.h"
#include "engine/ui/Button.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/WorldSprite.h"

#include <gtest/gtest.h>

#include <memory>
#include <string_view>
#include <vector>

namespace engine::testing {
namespace {

// What an authored click calls.
class Shop : public Component {
public:
    // Gives Sell the name that the scene's onClick entry uses in its "method" field.
    void Reflect(FieldVisitor& visitor) override { visitor.Method("Sell", &Shop::Sell); }
    // Adds rather than sets, so a click delivered twice would show as 4 instead of 2.
    void Sell(int count) { sold += count; }
    int sold = 0;
};

// UI authored the way scenes author it: by registered type and field name.
class UiComponentsTest : public UiFixture {
protected:
    void SetUp() override {
        // Comes first because it arranges the scripted input and pointer routing that Tap relies
        // on.
        UiFixture::SetUp();
        RegisterUiComponents(registry);
        registry.Register<Shop>("Shop");
        templates = std::make_unique<TemplateCatalogue>(registry);
        loader = std::make_unique<SceneLoader>(*templates);
    }

    // A load failure is recorded with the loader's own text and yields an empty list, so a test
    // must assert the size before it indexes the roots.
    std::vector<SceneObject*> Spawn(std::string_view text) {
        auto roots = loader->AddToActiveScene(GetEngine(), "scenes/Inline.json", text);
        if (!roots) {
            ADD_FAILURE() << roots.Error().Text();
            return {};
        }
        return std::move(roots).Value();
    }

    // Declaration order matters: members are destroyed in reverse, so the loader goes before the
    // catalogue and the catalogue before the registry it was built on.
    ComponentRegistry registry;
    std::unique_ptr<TemplateCatalogue> templates;
    std::unique_ptr<SceneLoader> loader;
};

TEST_F(UiComponentsTest, AuthoredFieldsReachTheWidgets) {
    const auto roots = Spawn(R"({"objects": [
        {"name": "Camera", "components": [{"type": "Camera", "fieldOfView": 40, "nearClip": 0.5, "farClip": 200,
                                           "depth": 2, "main": true}]},
        {"name": "Hud", "components": [{"type": "Canvas", "screenSpace": false, "sortOrder": 3}], "children": [
            {"name": "Bar", "components": [
                {"type": "UiRect", "size": [300, 40], "pivot": [0, 0.5]},
                {"type": "UiGroup", "alpha": 0.5, "interactable": false},
                {"type": "Image", "sprite": "bar_fill", "color": [1, 0.5, 0, 1], "fillAmount": 0.25,
                 "fillMethod": "RADIAL", "raycastTarget": false},
                {"type": "Label", "text": "Level 3", "color": [1, 1, 1, 1], "fontSize": 48},
                {"type": "Slider", "minValue": 1, "maxValue": 5, "value": 9}]},
            {"name": "Stick", "components": [{"type": "Joystick", "handleRange": 90, "snap": "HORIZONTAL"}]}]},
        {"name": "Ring", "components": [{"type": "WorldSprite", "color": [0, 1, 0, 0.5], "size": [3, 3]}]}
    ]})");
    // Camera, Hud and Ring are roots; Bar and Stick are children of Hud and are reached through
    // it.
    ASSERT_EQ(roots.size(), 3u);
    const Camera& camera = *roots[0]->Get<Camera>();
    EXPECT_EQ(camera.FieldOfView(), 40.0f);
    EXPECT_EQ(camera.NearClip(), 0.5f);
    EXPECT_EQ(camera.FarClip(), 200.0f);
    EXPECT_EQ(camera.Depth(), 2.0f);
    // The authored "main" flag must also have made this the camera that the static lookup returns.
    EXPECT_EQ(Camera::Main(), &camera);

    const Canvas& canvas = *roots[1]->Get<Canvas>();
    EXPECT_FALSE(canvas.ScreenSpace());
    EXPECT_EQ(canvas.SortOrder(), 3);
    // Children keep their authored order: Bar is 0 and Stick is 1.
    const SceneObject& bar = roots[1]->Child(0);
    EXPECT_EQ(bar.Get<UiRect>()->Size(), (Vector2{300, 40}));
    EXPECT_EQ(bar.Get<UiRect>()->Pivot(), (Vector2{0, 0.5f}));
    EXPECT_EQ(bar.Get<UiGroup>()->Alpha(), 0.5f);
    EXPECT_FALSE(bar.Get<UiGroup>()->Interactable());
    const Image& image = *bar.Get<Image>();
    EXPECT_EQ(image.Sprite(), "bar_fill");
    // Color() gives the authored value untouched by the group on the same object; fading shows in
    // DrawColor().
    EXPECT_EQ(image.Color(), (Color{1, 0.5f, 0, 1}));
    EXPECT_EQ(image.FillAmount(), 0.25f);
    EXPECT_EQ(image.FillMethod(), ImageFillMethod::RADIAL);
    EXPECT_FALSE(image.RaycastTarget());
    const Label& label = *bar.Get<Label>();
    EXPECT_EQ(label.Text(), "Level 3");
    EXPECT_EQ(label.FontSize(), 48);
    // The label's authored alpha of 1 is multiplied by the 0.5 of the UiGroup beside it.
    EXPECT_EQ(label.DrawColor(), (Color{1, 1, 1, 0.5f}));
    EXPECT_EQ(bar.Get<Slider>()->Value(), 5.0f) << "an authored value above the maximum reads as the maximum";
    const Joystick& stick = *roots[1]->Child(1).Get<Joystick>();
    EXPECT_EQ(stick.HandleRange(), 90.0f);
    EXPECT_EQ(stick.Snap(), JoystickSnap::HORIZONTAL);
    const WorldSprite& ring = *roots[2]->Get<WorldSprite>();
    EXPECT_EQ(ring.Color(), (Color{0, 1, 0, 0.5f}));
    EXPECT_EQ(ring.Size(), (Vector2{3, 3}));
}

TEST_F(UiComponentsTest, AnAuthoredClickCallsItsTargetWhenThePlayerTapsTheButton) {
    // The click target is written as the id of an object, then the type of a component on it.
    const auto roots = Spawn(R"({"objects": [
        {"name": "Shop", "id": "shop", "components": [{"type": "Shop"}]},
        {"name": "Hud", "components": [{"type": "Canvas"}], "children": [
            {"name": "Sell", "position": [540, 300, 0], "components": [
                {"type": "UiRect", "size": [400, 120]},
                {"type": "Image", "sprite": "button"},
                {"type": "Button", "onClick": [{"target": "#shop/Shop", "method": "Sell", "arg": 2}]}]}]}
    ]})");
    ASSERT_EQ(roots.size(), 2u);
    // The rect is centred on (540, 300) and 400 by 120 in size, so it spans x 340 to 740 and y 240
    // to 360, and this point is inside.
    Tap({600, 320});
    EXPECT_EQ(roots[0]->Get<Shop>()->sold, 2);
    // Same x, but y 700 lies beyond the upper edge at 360, so the count must stay at 2.
    Tap({600, 700});
    EXPECT_EQ(roots[0]->Get<Shop>()->sold, 2);
}

} // namespace
} // namespace engine::testing
