/*
 * Checks a component that eases a slider toward a requested value, a fraction of the remaining gap
 * per frame. Each test loads one object holding both the slider and the component, sets a value,
 * runs frames and compares the slider's own value with the requested one.
 */
#include "ui/SmoothSlider.h"

#include "support/GameFixture.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using nestwild::ui::SmoothSlider;

namespace {

class SmoothSliderTest : public game::testing::GameFixture {
protected:
    // The fields go into the component's JSON, so a test can leave the slider reference out.
    void LoadSlider(const std::string& fields) {
        auto roots = Load(R"({"objects": [{"name": "Bar", "id": "bar", "components": [
            {"type": "Slider", "minValue": 0, "maxValue": 10},
            {"type": "SmoothSlider", )" +
                          fields + "}]}]}");
        ASSERT_EQ(roots.size(), 1u);
        slider = roots[0]->Get<engine::Slider>();
        smooth = roots[0]->Get<SmoothSlider>();
    }

    engine::Slider* slider = nullptr;
    SmoothSlider* smooth = nullptr;
};

TEST_F(SmoothSliderTest, EasesTowardItsValueByOneMinusTheSmoothnessEachFrame) {
    struct Case {
        const char* smoothness;
        std::vector<float> values;
    };
    // Smoothness 0 arrives in the first frame and 1 does not move at all. At 0.5 each frame halves
    // the gap to 8: 4, then 6, then 7.
    for (const Case& c : {Case{"0", {8.0f, 8.0f}}, Case{"0.5", {4.0f, 6.0f, 7.0f}}, Case{"1", {0.0f, 0.0f}}}) {
        SCOPED_TRACE(c.smoothness);
        LoadSlider(std::string(R"("_slider": "#bar/Slider", "_smoothnes": )") + c.smoothness);
        smooth->SetValue(8.0f);
        EXPECT_EQ(smooth->Value(), 8.0f);
        for (float expected : c.values) {
            RunFrames(1);
            EXPECT_FLOAT_EQ(slider->Value(), expected);
        }
    }
}

TEST_F(SmoothSliderTest, HardSetValueMovesTargetAndSliderAtOnce) {
    LoadSlider(R"("_slider": "#bar/Slider", "_smoothnes": 0.9)");
    smooth->HardSetValue(6.0f);
    // Read before a frame has run; easing at 0.9 would have reached only 0.6 after one.
    EXPECT_EQ(slider->Value(), 6.0f);
    EXPECT_EQ(smooth->Value(), 6.0f);
    RunFrames(3);
    EXPECT_EQ(slider->Value(), 6.0f);
}

TEST_F(SmoothSliderTest, WithoutASliderNothingIsSet) {
    LoadSlider(R"("_smoothnes": 0)");
    smooth->HardSetValue(6.0f);
    // The object does have a slider, but the component does not pick it up without the reference,
    // and the hard set leaves the value at 0.
    EXPECT_EQ(smooth->Value(), 0.0f);
    smooth->SetValue(3.0f);
    RunFrames(2);
    EXPECT_EQ(slider->Value(), 0.0f);
    EXPECT_TRUE(TakeErrors().empty());
}

} // namespace
