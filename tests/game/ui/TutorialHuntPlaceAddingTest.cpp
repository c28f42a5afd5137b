/*
 * Checks that a tutorial component hands its anchor to a border arrow elsewhere in the scene and
 * takes the arrow away when it is itself destroyed. The scene is loaded, one frame lets the
 * tutorial start, and a second frame follows the destruction.
 */
#include "ui/TutorialHuntPlaceAdding.h"

#include "support/GameFixture.h"
#include "ui/BorderArrow.h"

#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

using nestwild::ui::BorderArrow;

namespace {

class TutorialHuntPlaceAddingTest : public game::testing::GameFixture {};

// The tutorial's authored arrow points at the anchor from start on, and goes
// away with the tutorial.
TEST_F(TutorialHuntPlaceAddingTest, AimsTheAuthoredArrowAtTheAnchorAndRemovesItOnDestruction) {
    auto roots = Load(R"({"objects": [
        {"name": "Camera", "components": [{"type": "Camera", "main": true}]},
        {"name": "HuntAnchor", "id": "anchor", "position": [30, 0, 40]},
        {"name": "Hud", "components": [{"type": "Canvas", "screenSpace": true}], "children": [
            {"name": "HuntArrow", "id": "arrow", "components": [{"type": "BorderArrow", "_borderOffset": 40,
                "_arrowPivot": "#pivot/Transform"}], "children": [{"name": "Pivot", "id": "pivot"}]}]},
        {"name": "Tutorial", "components": [{"type": "TutorialHuntPlaceAdding",
            "_anchor": "#anchor/Transform", "_popup": "#arrow/BorderArrow"}]}
    ]})");
    ASSERT_EQ(roots.size(), 4u);
    // Held through a Ref, which turns false once the arrow is gone; a raw pointer could not be
    // tested after that.
    const engine::Ref<BorderArrow> arrow(roots[2]->GetTransform().GetChild(0).Owner().Get<BorderArrow>());
    ASSERT_TRUE(arrow);
    // Empty until a frame has run, so the target seen afterwards was set by the start.
    EXPECT_FALSE(arrow->Target());

    RunFrames(1);
    EXPECT_EQ(arrow->Target().Get(), &roots[1]->GetTransform());

    // The arrow sits under the Hud, not under the tutorial, so it would not vanish merely as a
    // child of the destroyed object.
    engine::Destroy(*roots[3]);
    RunFrames(1);
    EXPECT_FALSE(arrow);
}

} // namespace
