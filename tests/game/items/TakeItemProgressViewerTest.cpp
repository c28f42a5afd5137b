/*
 * Checks the panel that shows a take countdown: it fades in when collecting starts, its bar
 * follows the progress, and it fades out when collecting stops. Moving the hero onto or off the
 * pile changes the take area's status within one frame, and that notification starts the fade.
 * Frames last an eighth of a second, so a fade of 0.5 s changes alpha by 0.25 a frame. The last
 * tests feed the bar a zero cooldown and a progress that isn't a number.
 */
#include "items/TakeItemProgressViewer.h"

#include "items/Item.h"
#include "items/ItemsCollection.h"
#include "items/PresentationFixture.h"
#include "items/TakeItemArea.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiGroup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using nestwild::items::Item;
using nestwild::items::ItemsCollection;
using nestwild::items::ProgressViewer;
using nestwild::items::TakeItemArea;

namespace {

// A hero with a take area (cooldown per case) walks onto a pile of three items;
// a progress panel, hidden at first, shows the take countdown.
class TakeItemProgressViewerTest : public present::testing::PresentationFixture {
protected:
    // The hero starts at -10, well outside reach of the pile at the origin, so nothing is
    // collected until a test calls Enter. The panel starts inactive with alpha 0, which lets the
    // tests see the viewer switch it on.
    void Build(float viewDuration, float hideDuration, float takeCoolDown = 1.0f) {
        LoadScene(R"({"objects": [
            {"name": "Hero", "id": "hero", "position": [-10, 0, 0], "components": [
                {"type": "Body"}, {"type": "SphereCollider", "radius": 0.5},
                {"type": "ItemTaker", "_itemCollection": "#load/ItemsCollection", "_filter": "#filter/ItemFilter",
                 "_takeItemCoolDown": )" +
                  std::to_string(takeCoolDown) + R"(, "_isTailAdd": true},
                {"type": "TakeItemArea", "_triggerObserver": "#volume/TriggerObserver", "_itemTaker": "#hero/ItemTaker"}],
             "children": [{"name": "Volume", "id": "volume", "components": [
                {"type": "SphereCollider", "radius": 1, "isTrigger": true}, {"type": "TriggerObserver"}]}]},
            {"name": "Load", "id": "load", "components": [{"type": "ItemsCollection", "_size": 10}]},
            {"name": "Filter", "id": "filter", "components": [{"type": "ItemFilter"}]},
            {"name": "Pile", "id": "pile", "components": [
                {"type": "ItemsCollection", "_size": 3}, {"type": "ItemGiver", "_itemsCollection": "#pile/ItemsCollection"},
                {"type": "SphereCollider", "radius": 0.5}]},
            {"name": "A", "components": [{"type": "Item"}]},
            {"name": "B", "components": [{"type": "Item"}]},
            {"name": "C", "components": [{"type": "Item"}]},
            {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
                {"name": "Panel", "id": "panel", "active": false, "components": [{"type": "UiGroup", "alpha": 0}],
                 "children": [{"name": "Fill", "id": "fill", "components": [{"type": "Image", "fillAmount": 0}]}]},
                {"name": "Progress", "components": [{"type": "TakeItemProgressViewer",
                    "_takeItemArea": "#hero/TakeItemArea", "_canvasGroup": "#panel/UiGroup", "_fill": "#fill/Image",
                    "_viewDuration": )" +
                  std::to_string(viewDuration) + R"(, "_hideDuration": )" + std::to_string(hideDuration) + R"(}]}]}
        ]})");
        auto& pile = Get<ItemsCollection>("Pile");
        for (const char* name : {"A", "B", "C"}) {
            ASSERT_TRUE(pile.TryRegisterItem(Get<Item>(name), true));
            // Registering only reserves a place. The giver offers items that have arrived, so
            // without this call there would be nothing to take and no countdown to show.
            ASSERT_TRUE(pile.TryAddItem(Get<Item>(name)));
        }
    }

    // The hero steps onto the pile or away from it; the area notices in this frame.
    void Enter() { StepTo({0.0f, 0.0f, 0.0f}); }
    void Leave() { StepTo({-10.0f, 0.0f, 0.0f}); }
    // The one frame is part of the step: the trigger and the area react in it, and the fade makes
    // its first move. Expected alphas after Enter or Leave already include that frame.
    void StepTo(const glm::vec3& position) {
        Find("Hero").GetTransform().SetPosition(position);
        RunFrames(1);
    }

    // Reads the panel's own active flag, which is separate from alpha: a panel can be fully
    // transparent and still active.
    bool PanelShown() { return Find("Panel").ActiveSelf(); }
    float Alpha() { return Get<engine::UiGroup>("Panel").Alpha(); }
    float Fill() { return Get<engine::Image>("Fill").FillAmount(); }
    TakeItemArea& Area() { return Get<TakeItemArea>("Hero"); }
};

TEST_F(TakeItemProgressViewerTest, ThePanelFadesInFollowsTheCountdownAndFadesOutKeepingTheLastFill) {
    Build(0.5f, 0.5f);
    RunFrames(2);
    EXPECT_FALSE(PanelShown());

    Enter();
    ASSERT_TRUE(Area().IsCollecting());
    EXPECT_TRUE(PanelShown());
    EXPECT_FLOAT_EQ(Alpha(), 0.25f); // the first fade step ran with the notification
    // Three more steps of 0.25 complete the fade. The countdown of 1 s takes 8 frames, so the bar
    // is still between empty and full here and after the next two frames.
    RunFrames(3);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(Fill(), Area().TakeProgress());
    EXPECT_GT(Fill(), 0.0f);
    RunFrames(2);
    EXPECT_FLOAT_EQ(Fill(), Area().TakeProgress());

    Leave();
    ASSERT_FALSE(Area().IsCollecting());
    // Read after collecting has stopped, so the final check proves that the bar holds its value
    // through the whole fade-out instead of dropping to the area's new progress.
    const float lastFill = Fill();
    EXPECT_FLOAT_EQ(Alpha(), 0.75f);
    // Alpha goes from 0.75 to 0 in three frames; the panel is checked for being inactive one frame
    // later.
    RunFrames(3);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    RunFrames(1);
    EXPECT_FALSE(PanelShown());
    EXPECT_FLOAT_EQ(Fill(), lastFill);
}

// Enter and Leave run one frame each and no other frame follows, so a fade that needed a further
// frame to finish would fail here.
TEST_F(TakeItemProgressViewerTest, FadesOfNoDurationShowAndHideThePanelWithinTheNotification) {
    Build(0.0f, 0.0f);
    Enter();
    EXPECT_TRUE(PanelShown());
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    Leave();
    EXPECT_FALSE(PanelShown());
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
}

TEST_F(TakeItemProgressViewerTest, ComingBackDuringTheFadeOutFadesInAgainFromNothing) {
    Build(0.5f, 0.5f);
    Enter();
    // Enough for the fade-in to reach 1, while the first item's countdown of 8 frames is still
    // running after 5.
    RunFrames(4);
    Leave();
    EXPECT_FLOAT_EQ(Alpha(), 0.75f);
    Enter();
    EXPECT_TRUE(PanelShown());
    EXPECT_FLOAT_EQ(Alpha(), 0.25f) << "the fade-in starts from its own start, not from 0.75";
    RunFrames(1);
    // Were both fades running, the old one would pull alpha down while the new one raised it, and
    // 0.25 would not become 0.5.
    EXPECT_FLOAT_EQ(Alpha(), 0.5f) << "the interrupted fade-out no longer runs";
}

TEST_F(TakeItemProgressViewerTest, ATakeCoolDownOfZeroShowsAFullBar) {
    Build(0.0f, 0.0f, 0.0f);
    Enter();
    // With no cooldown an item goes in each frame. The pile of three still has something to offer
    // after two frames, so the area is still collecting when the bar is read.
    RunFrames(1);
    EXPECT_FLOAT_EQ(Fill(), 1.0f);
}

// A source whose timed action has no duration divides 0 by 0 into its progress.
class ZeroDurationSourceViewer : public ProgressViewer {
public:
    // Lets the test send the status change by hand, without a take area or any other source in the
    // scene.
    void Report(bool isActive) { OnStatusChanged(isActive); }

protected:
    float Progress() const override { return std::numeric_limits<float>::quiet_NaN(); }
};

TEST_F(TakeItemProgressViewerTest, AProgressThatIsNoNumberShowsAFullBar) {
    // The type has to be registered before the scene loads, because the JSON below refers to it by
    // this name.
    Runtime().Registry().Register<ZeroDurationSourceViewer>("ZeroDurationSourceViewer");
    LoadScene(R"({"objects": [
        {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "Panel", "id": "panel", "components": [{"type": "UiGroup"}],
             "children": [{"name": "Fill", "id": "fill", "components": [{"type": "Image", "fillAmount": 0}]}]},
            {"name": "Progress", "components": [{"type": "ZeroDurationSourceViewer",
                "_canvasGroup": "#panel/UiGroup", "_fill": "#fill/Image"}]}]}
    ]})");
    Get<ZeroDurationSourceViewer>("Progress").Report(true);
    RunFrames(1);
    // A NaN fails every ordered comparison, so a plain range check can let it through to the
    // image. The bar must show 1 instead.
    EXPECT_FALSE(std::isnan(Fill()));
    EXPECT_FLOAT_EQ(Fill(), 1.0f);
}

} // namespace
