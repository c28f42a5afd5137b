/*
 * Checks the spin and the bob of a coin frame by frame, first together, then each with the other
 * disabled, and finally after the object has been switched off and on. Frames last exactly 1/8 s,
 * so with the default settings each one adds half a unit of height and four degrees of turn, and
 * the expected values can be written down directly. Each test loads its own coin, overriding
 * component fields where needed, and measures it against its authored height and rotation.
 */
#include "utils/SpinNLift.h"

#include "support/GameFixture.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Vector3;

// A coin standing at (2, 1, 3) with a linear bob curve, in frames of 1/8 s.
// Both routines start with the coin's start in the first frame and step once in
// each frame from then on.
class SpinNLiftTest : public game::testing::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        SetFrameTime(0.125f);
    }

    // The extra fields are pasted straight after the curve entry, so a non-empty string has to
    // begin with a comma.
    void LoadCoin(const std::string& fields = "") {
        auto roots = Load(R"({"objects": [{"name": "Coin", "position": [2, 1, 3], "components": [
            {"type": "SpinNLift", "_liftCurve": "linear")" +
                          fields + "}]}]}");
        ASSERT_EQ(roots.size(), 1u);
        coin = roots[0];
    }

    float Height() const { return coin->GetTransform().LocalPosition().y - 1.0f; }
    bool TurnedBy(float degrees) const {
        return engine::Approximately(coin->GetTransform().LocalRotation(),
                                     engine::AngleAxis(degrees, engine::Axis::Up));
    }

    engine::SceneObject* coin = nullptr;
};

TEST_F(SpinNLiftTest, DefaultsTurnFourDegreesAFrameAndBobFourUnitsUpInASecondAndDownInTheNext) {
    LoadCoin();
    // Four units in eight frames is 0.5 a frame. The 17th frame shows that the cycle starts over
    // after reaching the bottom.
    const float expectedHeight[] = {0.5f, 1.0f, 1.5f, 2.0f, 2.5f, 3.0f, 3.5f, 4.0f, // up
                                    3.5f, 3.0f, 2.5f, 2.0f, 1.5f, 1.0f, 0.5f, 0.0f, // down
                                    0.5f};                                          // up again
    for (int frame = 1; frame <= 17; ++frame) {
        SCOPED_TRACE(frame);
        RunFrames(1);
        EXPECT_FLOAT_EQ(Height(), expectedHeight[frame - 1]);
        EXPECT_TRUE(TurnedBy(-4.0f * static_cast<float>(frame)));
        EXPECT_EQ(coin->GetTransform().LocalPosition().x, 2.0f);
        EXPECT_EQ(coin->GetTransform().LocalPosition().z, 3.0f);
    }
}

TEST_F(SpinNLiftTest, BobFollowsItsCurveOnEachHalf) {
    // The curve key now occurs twice in the object; the test relies on the later value replacing
    // the linear one.
    LoadCoin(R"(, "_liftCurve": "easeIn", "_maxUpLift": 2)");
    RunFrames(4);
    EXPECT_FLOAT_EQ(Height(), 2.0f * 0.25f) << "a quarter of the way at half time";
    RunFrames(4);
    EXPECT_FLOAT_EQ(Height(), 2.0f);
    RunFrames(4);
    // The way down eases in from the top again: half way through it has lost a quarter of 2,
    // leaving 1.5. Playing the upward curve backwards would give 0.5 here.
    EXPECT_FLOAT_EQ(Height(), 2.0f - 2.0f * 0.25f);
}

TEST_F(SpinNLiftTest, WithoutLiftTimeOrLiftItOnlySpins) {
    // Either value at zero is enough to stop the lift, while five frames of spin still add up to
    // -20 degrees.
    for (const char* fields : {R"(, "_liftTime": 0)", R"(, "_maxUpLift": 0)"}) {
        SCOPED_TRACE(fields);
        LoadCoin(fields);
        RunFrames(5);
        EXPECT_EQ(Height(), 0.0f);
        EXPECT_TRUE(TurnedBy(-20.0f));
        engine::Destroy(*coin);
        RunFrames(1);
    }
}

TEST_F(SpinNLiftTest, WithoutSpinSpeedItOnlyBobs) {
    LoadCoin(R"(, "_spinSpeed": 0)");
    RunFrames(4);
    EXPECT_FLOAT_EQ(Height(), 2.0f);
    EXPECT_TRUE(TurnedBy(0.0f));
}

TEST_F(SpinNLiftTest, SwitchingTheObjectOffEndsBothForGood) {
    LoadCoin();
    RunFrames(3);
    coin->SetActive(false);
    RunFrames(2);
    coin->SetActive(true);
    RunFrames(5);
    // Three frames ran before the switch-off: 3 x 0.5 = 1.5 units and 3 x -4 = -12 degrees. Had
    // the routines resumed, the five later frames would have changed both.
    EXPECT_FLOAT_EQ(Height(), 1.5f);
    EXPECT_TRUE(TurnedBy(-12.0f));
}

} // namespace
