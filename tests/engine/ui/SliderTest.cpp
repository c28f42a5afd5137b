/*
 * Checks how a slider clamps its value to its range and when it reports a change. The fixture
 * records each ValueChanged call in order, so comparing the whole list also proves which calls
 * stayed silent. The range starts at 0 until a test sets a minimum.
 */
#include "engine/ui/Slider.h"

#include "engine/testing/EngineFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

class SliderTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        slider = &Create("bar").Add<Slider>();
        changed = slider->ValueChanged.Subscribe([this](float value) { changes.push_back(value); });
    }

    Slider* slider = nullptr;
    std::vector<float> changes;
    Subscription changed;
};

TEST_F(SliderTest, TheValueStaysWithinTheRange) {
    slider->SetMaxValue(10.0f);
    slider->SetValue(12.0f);
    EXPECT_EQ(slider->Value(), 10.0f);
    slider->SetValue(-3.0f);
    EXPECT_EQ(slider->Value(), 0.0f);
    slider->SetValue(2.5f);
    EXPECT_EQ(slider->NormalizedValue(), 0.25f);
    // Three entries for four setter calls: SetMaxValue(10) left the value alone and so reported
    // nothing, and 12 was reported as the clamped 10.
    EXPECT_THAT(changes, ElementsAre(10.0f, 0.0f, 2.5f));
}

TEST_F(SliderTest, LoweringTheMaximumPullsTheValueDown) {
    slider->SetMaxValue(100.0f);
    slider->SetValue(80.0f);
    slider->SetMaxValue(50.0f);
    EXPECT_EQ(slider->Value(), 50.0f);
    // Raising it again does not bring the old value back.
    slider->SetMaxValue(100.0f);
    EXPECT_EQ(slider->Value(), 50.0f);
    slider->SetMinValue(60.0f);
    EXPECT_EQ(slider->Value(), 60.0f);
    EXPECT_THAT(changes, ElementsAre(80.0f, 50.0f, 60.0f));
}

TEST_F(SliderTest, AMaximumBelowTheMinimumPinsTheValueToTheMinimum) {
    slider->SetMinValue(5.0f);
    slider->SetMaxValue(2.0f);
    // 9 is above both bounds yet ends at 5: the minimum wins when the range is inverted.
    slider->SetValue(9.0f);
    EXPECT_EQ(slider->Value(), 5.0f);
    EXPECT_EQ(slider->NormalizedValue(), 0.0f);
}

} // namespace
} // namespace engine::testing
