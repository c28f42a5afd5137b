/*
 * Feeds scripted presses into the input layer and checks what the static Input queries report
 * frame by frame. The fixture hands the engine an InputSystem holding one ScriptedInput source,
 * and tests script that source either by frame number or directly between RunFrames calls. Down
 * and up edges are gone once RunFrames returns, so probes record them while a frame runs and the
 * test compares the whole recording afterwards. Held keys, axes and the pointer position outlast
 * the frame and are read directly.
 */
#include "engine/input/Input.h"

#include "engine/core/EngineSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace engine::testing {
namespace {

// Calls back in OnUpdate (step 5) of every frame.
class UpdateProbe : public Component {
public:
    explicit UpdateProbe(std::function<void()> onUpdate) : _onUpdate(std::move(onUpdate)) {}
    void OnUpdate() override { _onUpdate(); }

private:
    // Called without a check, so it must hold a callable: an empty std::function throws when
    // invoked.
    std::function<void()> _onUpdate;
};

// Calls back in step 3, where the pointer routing reads the same edges.
class PointerStepProbe : public EngineSystem {
public:
    explicit PointerStepProbe(std::function<void()> onStep) : _onStep(std::move(onStep)) {}
    void PointerEvents() override { _onStep(); }

private:
    std::function<void()> _onStep;
};

struct PointerSample {
    bool down;
    bool held;
    bool up;
    // Lets EXPECT_EQ compare whole recordings, so a missing or an extra frame fails as well as a
    // wrong flag.
    bool operator==(const PointerSample&) const = default;
};

class InputTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        OnEngineStarted([this](Engine& engine) {
            auto system = std::make_unique<InputSystem>(engine.Clock());
            // The source has to be added before the move below leaves `system` null. The engine
            // then owns the system, and `script` only borrows from it.
            script = &system->AddSource<ScriptedInput>(&engine.Clock());
            engine.AddSystem(std::move(system));
        });
    }

    // One (down, held, up) per frame, as step 3 and step 5 saw it.
    void SamplePointer() {
        // Must be set up before the frames of interest run, since both vectors gain one sample per
        // frame and the tests match them by index.
        GetEngine().AddSystem(std::make_unique<PointerStepProbe>(
            [this] { pointerStep.push_back({Input::PointerDown(), Input::PointerHeld(), Input::PointerUp()}); }));
        Create("probe").Add<UpdateProbe>(
            [this] { pointerUpdate.push_back({Input::PointerDown(), Input::PointerHeld(), Input::PointerUp()}); });
    }

    ScriptedInput* script = nullptr;
    std::vector<PointerSample> pointerStep;
    std::vector<PointerSample> pointerUpdate;
};

TEST_F(InputTest, PointerEdgesLastOneFrameAndStep3SeesWhatUpdateSees) {
    SamplePointer();
    // Frames count from 0, so the press of frame 1 shows in the second sample and the release of
    // frame 3 in the fourth.
    script->At(1, [](ScriptedInput& input) { input.PressPointer(100, 200); });
    script->At(3, [](ScriptedInput& input) { input.ReleasePointer(); });
    RunFrames(5);
    const std::vector<PointerSample> expected = {
        {false, false, false}, {true, true, false}, {false, true, false}, {false, false, true}, {false, false, false}};
    EXPECT_EQ(pointerUpdate, expected);
    EXPECT_EQ(pointerStep, expected);
    // Cleared at the end of the frame, not left for whoever reads next.
    EXPECT_FALSE(Input::PointerUp());
}

TEST_F(InputTest, ATapBetweenTwoFramesIsOneDownAndOneUpInTheSameFrame) {
    SamplePointer();
    RunFrames(1);
    // Both calls fall between frame 0 and frame 1. Frame 1 therefore reports down and up together,
    // yet held is false because the pointer is already lifted when the frame is sampled.
    script->PressPointer(10, 20);
    script->ReleasePointer();
    RunFrames(2);
    const std::vector<PointerSample> expected = {{false, false, false}, {true, false, true}, {false, false, false}};
    EXPECT_EQ(pointerUpdate, expected);
    // The position stays where the pointer was last seen, even after the release.
    EXPECT_EQ(Input::PointerPosition(), (Vector2{10, 20}));
}

TEST_F(InputTest, PointerPositionFollowsTheScriptedDrag) {
    std::vector<Vector2> positions;
    // The probe captures a local by reference, so frames may run only while this test body is
    // still active.
    Create("probe").Add<UpdateProbe>([&] { positions.push_back(Input::PointerPosition()); });
    // From frame 2 the drag covers 300 pixels in 3 steps of 100: x is 100 on frame 2, 200 on frame
    // 3 and 400 on frame 5. The release follows on frame 6.
    script->Drag({100, 100}, {400, 100}, 2, 3);
    EXPECT_FALSE(script->Idle());
    bool releasedOnFrame6 = false;
    Create("release probe").Add<UpdateProbe>([&] {
        if (Input::PointerUp()) {
            // Assigned on every release, so a second one on a later frame would turn the flag back
            // to false.
            releasedOnFrame6 = GetEngine().Clock().frame == 6;
        }
    });
    RunFrames(7);
    EXPECT_EQ(positions[2], (Vector2{100, 100}));
    EXPECT_EQ(positions[3], (Vector2{200, 100}));
    EXPECT_EQ(positions[5], (Vector2{400, 100}));
    EXPECT_TRUE(releasedOnFrame6);
    EXPECT_TRUE(script->Idle());
}

TEST_F(InputTest, KeysByEnumAndByNameOverFrames) {
    std::vector<std::tuple<bool, bool, bool>> space;
    // Mixes the lookup by name with the one by enum, which must agree on the same key.
    Create("probe").Add<UpdateProbe>(
        [&] { space.emplace_back(Input::GetKeyDown("space"), Input::GetKey(Key::SPACE), Input::GetKeyUp("space")); });
    script->PressKey(Key::SPACE);
    RunFrames(2);
    script->ReleaseKey(Key::SPACE);
    RunFrames(2);
    const std::vector<std::tuple<bool, bool, bool>> expected = {
        {true, true, false}, {false, true, false}, {false, false, true}, {false, false, false}};
    EXPECT_EQ(space, expected);
}

TEST_F(InputTest, AnUnknownKeyNameReadsFalseWithOneErrorLine) {
    EXPECT_FALSE(Input::GetKey("spacebar"));
    const std::vector<std::string> errors = TakeErrors();
    // An ASSERT, because the next check indexes errors[0] and must not run on an empty list.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("spacebar"), std::string::npos);
}

TEST_F(InputTest, KeyNamesRoundTrip) {
    // Relies on the Key values running from 0 to KeyCount - 1 without gaps. Two keys sharing one
    // name would fail here, since the lookup can return only one of them.
    for (int i = 0; i < KeyCount; ++i) {
        const Key key = static_cast<Key>(i);
        EXPECT_EQ(KeyFromName(KeyName(key)), key) << KeyName(key);
    }
    EXPECT_EQ(KeyFromName("left shift"), Key::LEFT_SHIFT);
    EXPECT_FALSE(KeyFromName("").has_value());
}

// Keys held together and the axis values they must add up to.
struct AxisCase {
    std::vector<Key> held;
    float horizontal;
    float vertical;
};

TEST_F(InputTest, KeyboardAxesFromArrowsAndWasd) {
    // Opposite keys cancel, as LEFT and D give -1 + 1 = 0, while two keys for the same direction
    // do not add up: DOWN and S give -1, not -2.
    const AxisCase cases[] = {
        {{}, 0, 0},
        {{Key::RIGHT}, 1, 0},
        {{Key::A}, -1, 0},
        {{Key::LEFT, Key::D}, 0, 0},
        {{Key::W}, 0, 1},
        {{Key::DOWN, Key::S}, 0, -1},
        {{Key::D, Key::UP}, 1, 1},
        {{Key::LEFT, Key::A, Key::S}, -1, -1},
    };
    for (const AxisCase& axisCase : cases) {
        for (Key key : axisCase.held) {
            script->PressKey(key);
        }
        RunFrames(1);
        EXPECT_EQ(Input::GetAxis("Horizontal"), axisCase.horizontal);
        EXPECT_EQ(Input::GetAxis("Vertical"), axisCase.vertical);
        for (Key key : axisCase.held) {
            script->ReleaseKey(key);
        }
        // Lets the releases take effect, so the next case starts with no key held.
        RunFrames(1);
    }
}

TEST_F(InputTest, AVirtualAxisWinsWhileItIsNotZero) {
    script->PressKey(Key::LEFT);
    RunFrames(1);
    // A virtual axis is readable at once, with no frame in between. At 0.25 it hides the -1 of the
    // held LEFT key, and setting it to 0 lets the keyboard through again.
    Input::SetVirtualAxis("Horizontal", 0.25f);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.25f);
    Input::SetVirtualAxis("Horizontal", 0.0f);
    EXPECT_EQ(Input::GetAxis("Horizontal"), -1.0f);
    Input::SetVirtualAxis("Throttle", 3.0f);
    EXPECT_EQ(Input::GetAxis("Throttle"), 1.0f) << "axes stay within -1..1";
    EXPECT_EQ(Input::GetAxis("Nothing"), 0.0f);
}

TEST_F(InputTest, VirtualButtonsHaveFrameEdges) {
    std::vector<std::tuple<bool, bool, bool>> fire;
    Create("probe").Add<UpdateProbe>(
        [&] { fire.emplace_back(Input::GetButtonDown("Fire"), Input::GetButton("Fire"), Input::GetButtonUp("Fire")); });
    // Set between frames, so the down edge belongs to the next frame that runs, just as with a
    // key.
    Input::SetVirtualButton("Fire", true);
    RunFrames(2);
    Input::SetVirtualButton("Fire", false);
    RunFrames(2);
    const std::vector<std::tuple<bool, bool, bool>> expected = {
        {true, true, false}, {false, true, false}, {false, false, true}, {false, false, false}};
    EXPECT_EQ(fire, expected);
    EXPECT_FALSE(Input::GetButton("Jump"));
}

TEST_F(InputTest, ARestartedEngineStartsWithNothingHeld) {
    script->PressKey(Key::W);
    script->PressPointer(5, 5);
    Input::SetVirtualAxis("Vertical", 0.5f);
    RunFrames(1);
    // Proves the key had really arrived before the restart; otherwise the checks for false below
    // would pass without showing anything.
    ASSERT_TRUE(Input::GetKey(Key::W));
    Restart();
    RunFrames(1);
    EXPECT_FALSE(Input::GetKey(Key::W));
    EXPECT_FALSE(Input::PointerHeld());
    EXPECT_EQ(Input::GetAxis("Vertical"), 0.0f);
}

TEST_F(InputTest, TimelineActionsOfAPastFrameRunAtTheNextOne) {
    // Runs frames 0 to 2, which makes 3 the next frame to start.
    RunFrames(3);
    std::vector<std::int64_t> pressedAt;
    std::vector<std::int64_t> releasedAt;
    Create("probe").Add<UpdateProbe>([&] {
        if (Input::PointerDown()) {
            pressedAt.push_back(GetEngine().Clock().frame);
        }
        if (Input::PointerUp()) {
            releasedAt.push_back(GetEngine().Clock().frame);
        }
    });
    script->At(1, [](ScriptedInput& input) { input.PressPointer(1, 1); });
    // Counts from the coming frame 3, so the release is due on 3 + 2 = 5.
    script->AfterFrames(2, [](ScriptedInput& input) {
        input.ReleasePointer();
        // Inside an action the frame being started is the coming one.
        input.AfterFrames(1, [](ScriptedInput& again) { again.PressPointer(2, 2); });
    });
    // Covers frames 3 to 7, leaving one frame after the last press in which a repeated action
    // would show.
    RunFrames(5);
    // Pressed on frame 3 (the past frame 1 came due), lifted on 5 and pressed again on 6.
    EXPECT_EQ(pressedAt, (std::vector<std::int64_t>{3, 6}));
    EXPECT_EQ(releasedAt, (std::vector<std::int64_t>{5}));
}

} // namespace
} // namespace engine::testing
