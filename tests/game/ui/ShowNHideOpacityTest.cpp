/*
 * Tests a fade that sets the alpha of an image and a label together and switches presses and
 * objects around it. Presses go off when a fade starts and come back once a fade-in has ended; the
 * objects go off one frame after a fade-out reaches zero and come back on when Show is called. A
 * request made while a fade runs is dropped but answers its duration all the same, so alpha and
 * active flags tell more than the returned time.
 */
#include "ui/ShowNHideOpacity.h"

#include "support/GameFixture.h"

#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <gtest/gtest.h>

#include <string>

using nestwild::ui::ShowNHideOpacity;

namespace {

// An overlay fading an image and a label to at most 0.8: in over 0.5 s, out over
// 0.25 s, along a linear curve, in frames of 1/8 s. The image is orange, the
// label blue; a fade changes only their alpha.
class ShowNHideOpacityTest : public game::testing::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        SetFrameTime(0.125f);
    }

    // `extra` follows the _texts list, so it must begin with a comma. The frame run at the end
    // lets the overlay start before a test looks at it.
    void LoadOverlay(const std::string& extra = "") {
        auto roots = Load(R"({"objects": [
            {"name": "Overlay", "components": [{"type": "ShowNHideOpacity", "_showTime": 0.5, "_hideTime": 0.25,
                "_moveCurve": "linear", "_maxOpacity": 0.8, "_images": ["#image/Image"], "_texts": ["#text/Label"])" +
                          extra + R"(}],
             "children": [
                {"name": "Image", "id": "image", "components": [{"type": "Image", "color": [1, 0.5, 0.25, 1]}]},
                {"name": "Text", "id": "text", "components": [{"type": "Label", "color": [0.2, 0.4, 0.6, 1]}]}]}
        ]})");
        ASSERT_EQ(roots.size(), 1u);
        overlay = roots[0];
        fader = overlay->Get<ShowNHideOpacity>();
        image = overlay->Child(0).Get<engine::Image>();
        text = overlay->Child(1).Get<engine::Label>();
        RunFrames(1);
    }

    void ExpectAlpha(float alpha) const {
        EXPECT_FLOAT_EQ(image->Color().a, alpha);
        EXPECT_FLOAT_EQ(text->Color().a, alpha);
        // The colour channels are compared exactly because a fade must leave them as loaded, while
        // the alpha is computed.
        EXPECT_EQ(image->Color().r, 1.0f);
        EXPECT_EQ(image->Color().b, 0.25f);
        EXPECT_EQ(text->Color().g, 0.4f);
    }
    bool ObjectsActive() const { return image->Owner().ActiveSelf() && text->Owner().ActiveSelf(); }

    engine::SceneObject* overlay = nullptr;
    ShowNHideOpacity* fader = nullptr;
    engine::Image* image = nullptr;
    engine::Label* text = nullptr;
};

TEST_F(ShowNHideOpacityTest, HideOnStartClearsTheAlphaOnly) {
    LoadOverlay(R"(, "isHideOnStart": true)");
    ExpectAlpha(0.0f);
    EXPECT_TRUE(ObjectsActive());
    EXPECT_TRUE(image->RaycastTarget());
}

TEST_F(ShowNHideOpacityTest, FadeOutTakesTheHideTimeAndFadeInTheShowTime) {
    LoadOverlay();
    EXPECT_EQ(fader->Hide(false), 0.25f);
    EXPECT_FALSE(image->RaycastTarget()) << "a fading overlay takes no presses";
    // The first step is made inside the call and counts down from _maxOpacity, not from the
    // authored alpha of 1: 0.8 * (1 - 0.125 / 0.25) = 0.4.
    ExpectAlpha(0.4f);
    RunFrames(2);
    ExpectAlpha(0.0f);
    EXPECT_TRUE(ObjectsActive());
    RunFrames(1);
    EXPECT_FALSE(ObjectsActive()) << "switched off once the fade-out ends";

    EXPECT_EQ(fader->Show(false), 0.5f);
    EXPECT_TRUE(ObjectsActive());
    // One step is 0.125 / 0.5 of 0.8, so 0.2; the fade is at 0.4 after two frames and at 0.8 after
    // four.
    ExpectAlpha(0.2f);
    RunFrames(2);
    ExpectAlpha(0.4f);
    RunFrames(2);
    ExpectAlpha(0.8f);
    EXPECT_FALSE(image->RaycastTarget());
    RunFrames(1);
    ExpectAlpha(0.8f);
    EXPECT_TRUE(image->RaycastTarget()) << "presses are taken again once fully shown";
}

TEST_F(ShowNHideOpacityTest, HideDuringAFadeInIsDroppedAndTheOverlayStaysShown) {
    LoadOverlay(R"(, "isHideOnStart": true)");
    fader->Show(false);
    RunFrames(2);
    EXPECT_EQ(fader->Hide(false), 0.25f);
    RunFrames(5);
    ExpectAlpha(0.8f);
    EXPECT_TRUE(ObjectsActive());
    EXPECT_TRUE(image->RaycastTarget());
}

TEST_F(ShowNHideOpacityTest, AtOnceSetsTheAlphaAndStillAnswersTheDurations) {
    LoadOverlay();
    EXPECT_EQ(fader->Hide(true), 0.25f);
    ExpectAlpha(0.0f);
    // A fade-out switches the objects off when it ends; hiding at once leaves them on, even at
    // alpha 0.
    EXPECT_TRUE(ObjectsActive());
    EXPECT_EQ(fader->Show(true), 0.5f);
    ExpectAlpha(0.8f);
}

TEST_F(ShowNHideOpacityTest, OpacityIsClampedAndTheColoursKept) {
    LoadOverlay();
    // The limits here are 0 and 1, not _maxOpacity: 1.5 becomes 1 although a fade would stop at
    // 0.8.
    fader->ChangeImagesOpacity(1.5f);
    fader->ChangeTextOpacity(-1.0f);
    EXPECT_EQ(image->Color(), (engine::Color{1.0f, 0.5f, 0.25f, 1.0f}));
    EXPECT_EQ(text->Color(), (engine::Color{0.2f, 0.4f, 0.6f, 0.0f}));
    fader->ChangeRaycastImageState(false);
    EXPECT_FALSE(image->RaycastTarget());
    fader->ChangeSceneObjectsState(false);
    EXPECT_FALSE(image->Owner().ActiveSelf());
    EXPECT_FALSE(text->Owner().ActiveSelf());
}

TEST_F(ShowNHideOpacityTest, FadeCutShortBySwitchingTheOverlayOffDoesNotBlockTheNextOne) {
    LoadOverlay(R"(, "isHideOnStart": true)");
    fader->Show(false);
    RunFrames(2);
    overlay->SetActive(false);
    overlay->SetActive(true);
    EXPECT_EQ(fader->Hide(false), 0.25f);
    EXPECT_FALSE(image->RaycastTarget());
    // Three frames cover the hide's two steps and its ending. A dropped Hide would have answered
    // 0.25 too, so it is the objects going off that shows this one ran.
    RunFrames(3);
    EXPECT_FALSE(ObjectsActive());
}

} // namespace
