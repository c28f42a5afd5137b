/*
 * Runs a real recycler with a progress panel wired to it and checks when the panel appears, what
 * its fill shows and how it fades. A box put into the intake starts the recycler; its status event
 * drives the fades, while the fill follows Progress() frame by frame. The tests count frames, so
 * they rest on the durations set in the scene: a 0.25 s fade that takes two frames means a step of
 * 0.125 s.
 */
#include "park/SpawnItemProgressViewer.h"

#include "items/Item.h"
#include "items/ItemsCollection.h"
#include "park/FoodChainFixture.h"
#include "park/ResourceRecycler.h"

#include "engine/ui/Image.h"
#include "engine/ui/UiGroup.h"

#include <gtest/gtest.h>

#include <vector>

using nestwild::items::Item;
using nestwild::items::ItemsCollection;
using nestwild::park::ResourceRecycler;

namespace {

// A recycler (quarter-second fly-in, half a second per meat) with its progress
// panel over it, hidden at first, fading in and out in two frames each.
class SpawnItemProgressViewerTest : public park::testing::FoodChainFixture {
protected:
    // The base fixture is set up before the scene is loaded into it. The viewer sits on Progress,
    // a sibling of Panel, so hiding Panel does not deactivate the object that has to show it
    // again.
    void SetUp() override {
        FoodChainFixture::SetUp();
        LoadScene(R"({"objects": [
            {"name": "Intake", "id": "intake", "components": [{"type": "ItemsCollection", "_size": 4}]},
            {"name": "Output", "id": "output", "components": [{"type": "ItemsCollection", "_size": 4}]},
            {"name": "Money", "id": "money", "components": [{"type": "ItemsCollection", "_size": 4}]},
            {"name": "Recycler", "id": "recycler", "components": [
                {"type": "TransformMover", "_moveDuration": 0.25, "_moveCurve": "linear"},
                {"type": "ManualMoneyCreator"}, {"type": "ManualResourceCreator"},
                {"type": "ResourceRecycler", "_originCollection": "#intake/ItemsCollection",
                 "_recycledCollection": "#output/ItemsCollection", "_creator": "#recycler/ManualResourceCreator",
                 "_mover": "#recycler/TransformMover", "_moneyCollection": "#money/ItemsCollection",
                 "_moneyCreator": "#recycler/ManualMoneyCreator", "_recycleTime": 0.5}]},
            {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
                {"name": "Panel", "id": "panel", "active": false, "components": [{"type": "UiGroup", "alpha": 0}],
                 "children": [{"name": "Fill", "id": "fill", "components": [{"type": "Image", "fillAmount": 0}]}]},
                {"name": "Progress", "components": [{"type": "SpawnItemProgressViewer",
                    "_resourceRecycler": "#recycler/ResourceRecycler", "_canvasGroup": "#panel/UiGroup",
                    "_fill": "#fill/Image", "_viewDuration": 0.25, "_hideDuration": 0.25}]}]}
        ]})");
    }

    // Registers the box with the intake first and then adds it. A failed ASSERT here leaves only
    // this helper, not the test that called it.
    void PutBox() {
        Item& box = MakeItem("Items/BoxItem");
        ASSERT_TRUE(Get<ItemsCollection>("Intake").TryRegisterItem(box, true));
        ASSERT_TRUE(Get<ItemsCollection>("Intake").TryAddItem(box));
    }

    ResourceRecycler& Recycler() { return Get<ResourceRecycler>("Recycler"); }
    bool PanelShown() { return Find("Panel").ActiveSelf(); }
    float Alpha() { return Get<engine::UiGroup>("Panel").Alpha(); }
    float Fill() { return Get<engine::Image>("Fill").FillAmount(); }
};

TEST_F(SpawnItemProgressViewerTest, ThePanelShowsOnlyWhileTheRecyclerWorksAndFollowsItsProgress) {
    RunFrames(4);
    EXPECT_FALSE(PanelShown()) << "an idle recycler shows nothing";

    PutBox();
    RunFrames(1);
    // Guards the loop below: with an idle recycler it would not run at all, and two empty lists
    // would compare equal.
    ASSERT_TRUE(Recycler().IsActive());
    EXPECT_TRUE(PanelShown());
    EXPECT_FLOAT_EQ(Alpha(), 0.5f);

    std::vector<float> progress;
    std::vector<float> fills;
    // Each pass notes the progress before a frame and the fill after it, so the two lists pair up
    // index by index. They are compared exactly, since the fill is expected to be the same float
    // passed on.
    while (Recycler().IsActive()) {
        progress.push_back(Recycler().Progress());
        RunFrames(1);
        fills.push_back(Fill());
    }
    // The panel reads the progress in the update step, before the routine moves it on.
    EXPECT_EQ(fills, progress);
    // The last pass recorded a progress of 1 before the frame in which the recycler stopped, and
    // nothing resets the fill afterwards.
    EXPECT_FLOAT_EQ(Fill(), 1.0f) << "the last value stays while the panel fades out";
    // The frame that stops the recycler already takes the first fade-out step, from 1 to 0.5. The
    // next frame brings 0, and the one after it hides the panel, hence the two frames below.
    EXPECT_FLOAT_EQ(Alpha(), 0.5f);
    RunFrames(2);
    EXPECT_FALSE(PanelShown());
    EXPECT_FLOAT_EQ(Fill(), 1.0f);
}

TEST_F(SpawnItemProgressViewerTest, ARepeatedStateChangesNothing) {
    PutBox();
    RunFrames(2);
    ASSERT_FLOAT_EQ(Alpha(), 1.0f);
    // Raised by hand while the panel is already fully shown, so the viewer hears "true" twice in a
    // row.
    Recycler().CreateStatusChangedEvent.Raise(true);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f) << "no second fade-in";

    // The fade takes its first step inside Raise, so alpha is 0.5 before the call returns, and a
    // second fade-out taking its own step would show at once. The recycler needs 0.75 s, six
    // frames, and this test runs five, so its own stop does not interfere.
    RunFrameDoing([this] {
        Recycler().CreateStatusChangedEvent.Raise(false);
        EXPECT_FLOAT_EQ(Alpha(), 0.5f);
        Recycler().CreateStatusChangedEvent.Raise(false);
        EXPECT_FLOAT_EQ(Alpha(), 0.5f) << "no second fade-out";
    });
    RunFrames(1);
    // Alpha reaches 0 one frame before the object is switched off, so the panel is still active
    // here although it can't be seen.
    EXPECT_TRUE(PanelShown());
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    RunFrames(1);
    EXPECT_FALSE(PanelShown());
}

} // namespace
