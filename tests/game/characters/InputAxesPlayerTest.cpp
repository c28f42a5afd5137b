#include "characters/InputAxesPlayer.h"

#include "characters/HeroScene.h"
#include "services/MobileInputService.h"

#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using nestwild::services::AllServices;
using nestwild::services::IInputService;
using nestwild::services::MobileInputService;

namespace {

using engine::Vector3;

// The input-service hero at speed 1, so the mover's velocity after a step is
// the direction itself. The virtual axes stand in for the stick.
class HeroPlayerTest : public hero::testing::HeroScene {
protected:
    void SetUp() override {
        HeroScene::SetUp();
        AllServices::Of(GetEngine()).RegisterSingle<IInputService>(std::make_unique<MobileInputService>());
        ASSERT_NE(LoadHero(R"({"type": "AgentMover"},
            {"type": "Internal.GameLogic.Hero.Player", "_mover": "#hero/AgentMover"})"),
                  nullptr);
        agent->SetSpeed(1.0f);
    }

    static void SetAxis(float x, float y) {
        engine::Input::SetVirtualAxis("Horizontal", x);
        engine::Input::SetVirtualAxis("Vertical", y);
    }
};

struct AxisCase {
    float pitch;
    float yaw;
    float x;
    float y;
    Vector3 direction; // zero: no step
};

// The axes are read on the camera's screen plane (x to its right, y to its up),
// laid flat and made unit length: unlike the stick steering, half a push walks
// at full speed. Input within the tolerance, or pointing along the camera's
// view with nothing left on the ground, is no step.
TEST_F(HeroPlayerTest, AxesBecomeAUnitGroundDirectionSeenThroughTheCamera) {
    const AxisCase cases[] = {
        {0, 0, 1, 0, {1, 0, 0}},
        {90, 0, 0, 1, {0, 0, 1}},    // looking straight down, up on the screen is forward
        {45, 0, 0, 0.5f, {0, 0, 1}}, // shortened by the tilt and by the half push, then renormalised
        {60, 90, 0.3f, 0.3f, {0.65465f, 0, -0.75593f}},
        {45, 0, 0.02f, 0.02f, {0, 0, 0}}, // squared length 0.0008, within the tolerance
        {0, 0, 0, 1, {0, 0, 0}},          // a level camera's up is pure height
    };
    for (const AxisCase& c : cases) {
        const std::string label = "pitch " + std::to_string(c.pitch) + ", yaw " + std::to_string(c.yaw) + ", axis (" +
                                  std::to_string(c.x) + ", " + std::to_string(c.y) + ")";
        RunFrames(3); // any earlier step has run out
        PointCamera(c.pitch, c.yaw);
        const Vector3 before = HeroPosition();
        SetAxis(c.x, c.y);
        RunFrames(1);
        const Vector3 velocity = mover->CurrentVelocity();
        EXPECT_NEAR(velocity.x, c.direction.x, 1e-4f) << label;
        EXPECT_NEAR(velocity.y, 0.0f, 1e-6f) << label;
        EXPECT_NEAR(velocity.z, c.direction.z, 1e-4f) << label;
        if (c.direction == Vector3{0.0f}) {
            EXPECT_EQ(HeroPosition(), before) << label;
        } else {
            EXPECT_NEAR(engine::Length(HeroPosition() - before), FrameTime(), 1e-4f) << label;
        }
        SetAxis(0, 0);
    }
}

} // namespace
