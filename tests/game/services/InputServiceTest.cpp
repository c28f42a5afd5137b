/*
 * Checks the two input services side by side on the same input. Both read the on-screen stick
 * through virtual axes; the desktop one falls back to the keyboard, the phone one does not. The
 * table cases set a stick and some keys, run one frame and compare both answers, and a last test
 * follows the attack button through its release.
 */
#include "services/MobileInputService.h"
#include "services/StandaloneInputService.h"
#include "support/GameFixture.h"

#include "engine/core/Objects.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using nestwild::services::InputService;
using nestwild::services::MobileInputService;
using nestwild::services::StandaloneInputService;

namespace {

using engine::Key;

// What the player does, and the axis each service must then report. Expected values are compared
// exactly, as a stick value is passed through unchanged.
struct AxisCase {
    const char* name;
    engine::Vector2 stick;
    std::vector<Key> keys;
    engine::Vector2 standalone;
    engine::Vector2 mobile;
};

class InputServiceTest : public game::testing::GameFixture, public ::testing::WithParamInterface<AxisCase> {
protected:
    // The stick is set directly, while the keys go through the scripted device. The frame then
    // lets the input state take in the presses before an axis is read.
    void Apply(engine::Vector2 stick, const std::vector<Key>& keys) {
        engine::Input::SetVirtualAxis(InputService::Horizontal, stick.x);
        engine::Input::SetVirtualAxis(InputService::Vertical, stick.y);
        for (Key key : keys) {
            Scripted().PressKey(key);
        }
        RunFrames(1);
    }

    StandaloneInputService standalone;
    MobileInputService mobile;
};

// The keyboard steers on the desktop only while the stick is at rest; a stick
// moved even slightly wins. The phone never reads the keyboard.
TEST_P(InputServiceTest, KeyboardStandsInOnlyForAStickAtRest) {
    Apply(GetParam().stick, GetParam().keys);
    const engine::Vector2 desktop = standalone.Axis();
    const engine::Vector2 phone = mobile.Axis();
    EXPECT_EQ(desktop.x, GetParam().standalone.x);
    EXPECT_EQ(desktop.y, GetParam().standalone.y);
    EXPECT_EQ(phone.x, GetParam().mobile.x);
    EXPECT_EQ(phone.y, GetParam().mobile.y);
}

// Keys add up per axis, so left and right together give -1 + 1 = 0, and a diagonal stays (1, 1)
// without being scaled to length one. The fallback is all or nothing: with the stick at (0, -0.2)
// the right arrow is ignored even though the stick's x is 0. At 1e-6 the desktop takes the key's
// 1, while the phone still reports the tiny stick value.
INSTANTIATE_TEST_SUITE_P(
    Axes, InputServiceTest,
    ::testing::Values(AxisCase{"ArrowsAtRest", {0, 0}, {Key::RIGHT, Key::UP}, {1, 1}, {0, 0}},
                      AxisCase{"LettersAtRest", {0, 0}, {Key::A, Key::S}, {-1, -1}, {0, 0}},
                      AxisCase{"OpposingKeys", {0, 0}, {Key::LEFT, Key::RIGHT}, {0, 0}, {0, 0}},
                      AxisCase{"NothingAtAll", {0, 0}, {}, {0, 0}, {0, 0}},
                      AxisCase{"StickNudged", {0.05f, 0}, {Key::LEFT, Key::UP}, {0.05f, 0}, {0.05f, 0}},
                      AxisCase{"StickOnOneAxis", {0, -0.2f}, {Key::RIGHT}, {0, -0.2f}, {0, -0.2f}},
                      // Below the vector equality tolerance the stick counts as at rest.
                      AxisCase{"StickBelowTolerance", {1e-6f, 0}, {Key::RIGHT}, {1, 0}, {1e-6f, 0}}),
    [](const ::testing::TestParamInfo<AxisCase>& info) { return std::string(info.param.name); });

// A plain test on the parameterised fixture: it has no case of its own, so it must not call
// GetParam.
TEST_F(InputServiceTest, AttackButtonUpIsTrueOnlyInTheFrameOfTheRelease) {
    // Edges belong to a frame: read them where game code does, inside it.
    std::vector<bool> seen;
    // The lambda refers to seen, which is declared first and so outlives the subscription. It runs
    // once a frame, giving one entry for each frame.
    engine::Subscription reader = engine::EveryFrame(GetEngine(), [&] {
        seen.push_back(standalone.IsAttackButtonUp());
        EXPECT_EQ(mobile.IsAttackButtonUp(), standalone.IsAttackButtonUp());
    });
    // The first frame has the button down and reads false, the second has it released and reads
    // true.
    for (bool down : {true, false}) {
        engine::Input::SetVirtualButton(InputService::FireButton, down);
        RunFrames(1);
    }
    // A third frame without any change shows that the release is reported once and not for as long
    // as the button stays up.
    RunFrames(1);
    EXPECT_EQ(seen, (std::vector<bool>{false, true, false}));
}

} // namespace
