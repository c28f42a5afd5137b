/*
 * Checks a component that scales its object up to a target size and back to nothing, either at
 * once or over time. The fixture loads an icon and two buttons, runs one frame, and then each test
 * calls the component directly or clicks a button and reads the icon's local scale between frames.
 * An animated call makes its first step before it returns, and the next step comes in the second
 * frame run after it. The expected numbers depend on that offset, so an extra frame or another
 * frame time shifts them all.
 */
#include "ui/ShowNHideScale.h"

#include "support/GameFixture.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <string>

using nestwild::ui::ShowNHideScale;

namespace {

using engine::Vector3;

// An icon of target scale 2 that grows in 0.5 s and shrinks in 0.25 s, in frames of 1/8 s.
class ShowNHideScaleTest : public game::testing::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        SetFrameTime(0.125f);
    }

    // The curve is pasted into the JSON as it stands, so a named curve must bring its own quotes,
    // while a list of keys is passed as a bare array.
    void LoadIcon(const std::string& curve = R"("linear")") {
        auto roots = Load(R"({"objects": [{"name": "Icon", "id": "icon", "components": [{"type": "ShowNHideScale",
            "_showTime": 0.5, "_hideTime": 0.25, "_targetScale": 2, "_moveCurve": )" +
                          curve + R"(}]},
            {"name": "Pop", "components": [{"type": "Button", "onClick": [
                {"target": "#icon/ShowNHideScale", "method": "SetSecsToDisappear", "arg": 0.5},
                {"target": "#icon/ShowNHideScale", "method": "FullCycle", "arg": 3}]}]},
            {"name": "Hide", "components": [{"type": "Button", "onClick": [
                {"target": "#icon/ShowNHideScale", "method": "Hide", "arg": true}]}]}]})");
        ASSERT_EQ(roots.size(), 3u);
        popButton = roots[1]->Get<engine::Button>();
        hideButton = roots[2]->Get<engine::Button>();
        icon = roots[0];
        scaler = icon->Get<ShowNHideScale>();
        RunFrames(1);
    }

    // Reads x alone; Uniform covers the other two axes where a test needs them.
    float Scale() const { return icon->GetTransform().LocalScale().x; }
    bool Uniform() const {
        const Vector3 scale = icon->GetTransform().LocalScale();
        return scale.x == scale.y && scale.y == scale.z;
    }

    engine::SceneObject* icon = nullptr;
    ShowNHideScale* scaler = nullptr;
    engine::Button* popButton = nullptr;
    engine::Button* hideButton = nullptr;
};

TEST_F(ShowNHideScaleTest, GrowsAlongTheCurveAndShrinksToNothing) {
    LoadIcon();
    EXPECT_EQ(scaler->Hide(true), 0.0f);
    EXPECT_EQ(Scale(), 0.0f);
    // The return value is the time the change will take, and 0 for an immediate one. The first
    // step is already made: 0.125 of 0.5 s is a quarter, and a quarter of 2 is 0.5.
    EXPECT_EQ(scaler->Show(false), 0.5f);
    EXPECT_FLOAT_EQ(Scale(), 0.5f);
    EXPECT_TRUE(Uniform());
    RunFrames(4);
    EXPECT_FLOAT_EQ(Scale(), 2.0f);
    // One frame is half of the 0.25 s shrink, so the call itself takes the scale from 2 to 1.
    EXPECT_EQ(scaler->Hide(false), 0.25f);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    RunFrames(3);
    EXPECT_EQ(Scale(), 0.0f);
    EXPECT_TRUE(Uniform());
    EXPECT_EQ(scaler->Show(true), 0.0f);
    EXPECT_EQ(Scale(), 2.0f);
}

TEST_F(ShowNHideScaleTest, OvershootingCurveOvershootsThenSettlesOnTheTargetScale) {
    // Up to 1.5 at mid-time and 1.2 at the end.
    LoadIcon("[[0, 0, 0, 0], [0.5, 1.5, 0, 0], [1, 1.2, 0, 0]]");
    scaler->Hide(true);
    scaler->Show(false);
    RunFrames(2);
    EXPECT_FLOAT_EQ(Scale(), 3.0f) << "not clamped";
    RunFrames(2);
    EXPECT_FLOAT_EQ(Scale(), 2.4f);
    // The curve ends at 1.2, which gives 2.4; one more frame replaces that with the exact target
    // scale.
    RunFrames(1);
    EXPECT_EQ(Scale(), 2.0f);
}

TEST_F(ShowNHideScaleTest, OverlappingGrowAndShrinkBothWriteUntilEachEnds) {
    LoadIcon();
    scaler->Hide(true);
    scaler->Show(false);
    RunFrames(2);
    ASSERT_FLOAT_EQ(Scale(), 1.0f);
    scaler->Hide(false);
    EXPECT_FLOAT_EQ(Scale(), 1.0f) << "the shrink's first step: 2 - 0.5 * 2";
    // The grow moves on to three quarters of 2, while the shrink, begun between frames, makes no
    // step in this frame.
    RunFrames(1);
    EXPECT_FLOAT_EQ(Scale(), 1.5f) << "the hide cancelled nothing: the grow goes on";
    // Both end in the same frame; the grow, which began waiting last, writes last.
    RunFrames(2);
    EXPECT_EQ(Scale(), 2.0f);
    RunFrames(3);
    EXPECT_EQ(Scale(), 2.0f);
}

TEST_F(ShowNHideScaleTest, FullCycleGrowsHoldsAndShrinksLinearly) {
    LoadIcon(R"("constant")");
    scaler->Hide(true);
    // The result adds the grow and shrink times, 0.5 + 0.25, and leaves out the hold. The argument
    // 4 stands in for the authored target scale of 2 in this cycle.
    EXPECT_EQ(scaler->FullCycle(4.0f), 0.75f);
    EXPECT_FLOAT_EQ(Scale(), 1.0f) << "a quarter of the grow, whatever the curve";
    RunFrames(4);
    EXPECT_FLOAT_EQ(Scale(), 4.0f);
    // The hold starts a frame after the last step of the grow and lasts 0.5 s.
    RunFrames(4);
    EXPECT_FLOAT_EQ(Scale(), 4.0f) << "held for the show time";
    RunFrames(1);
    EXPECT_FLOAT_EQ(Scale(), 2.0f);
    RunFrames(1);
    EXPECT_EQ(Scale(), 0.0f);
    RunFrames(3);
    EXPECT_EQ(Scale(), 0.0f);

    EXPECT_EQ(scaler->GetSecsToAppear(), 0.5f);
    // Changing the shrink time changes the next result too: 0.5 + 1.0 = 1.5.
    scaler->SetSecsToDisappear(1.0f);
    EXPECT_EQ(scaler->FullCycle(1.0f), 1.5f);
}

TEST_F(ShowNHideScaleTest, AuthoredButtonsReachTheShowHideCalls) {
    LoadIcon();
    ASSERT_TRUE(hideButton->Click());
    EXPECT_EQ(Scale(), 0.0f);
    ASSERT_TRUE(popButton->Click());
    EXPECT_FLOAT_EQ(Scale(), 0.75f) << "a quarter of the grow to 3";
    // Grow (0.5 s), hold (0.5 s), then half of a shrink over the new 0.5 s; over
    // the authored 0.25 s it would be gone by now.
    RunFrames(10);
    EXPECT_FLOAT_EQ(Scale(), 1.5f);
}

} // namespace
