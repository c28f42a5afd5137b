/*
 * Drives an on-screen stick with scripted pointer input and checks the axes it produces. Each
 * value is seen at up to three places: on the stick, through Input::GetAxis, and in a component
 * that reads the axes during OnUpdate as game code would. An axis is the drag from the press point
 * divided by the handle range, which is 150 pixels unless a test changes it. Input is queued on
 * the script and takes effect when frames run, so each press, move or release is followed by
 * RunFrames.
 */
#include "engine/ui/Joystick.h"

#include "UiFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace engine::testing {
namespace {

// Reads the axes in OnUpdate, where game code steers from them.
class AxisReader : public Component {
public:
    // Keeps the values of the last frame, so a test can tell what was visible during the update
    // rather than after it.
    void OnUpdate() override {
        horizontal = Input::GetAxis("Horizontal");
        vertical = Input::GetAxis("Vertical");
    }
    float horizontal = 0.0f;
    float vertical = 0.0f;
};

class JoystickTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The stick sits on the canvas object itself, so presses at different places on the screen
        // can start it.
        stick = &MakeCanvas().Owner().Add<Joystick>();
        reader = &Create("hero").Add<AxisReader>();
    }

    // Down at `from`, then moved to `to` on the next frame, still held.
    void DragTo(Vector2 from, Vector2 to) {
        script->PressPointer(from.x, from.y);
        RunFrames(1);
        script->MovePointer(to.x, to.y);
        RunFrames(1);
    }

    Joystick* stick = nullptr;
    AxisReader* reader = nullptr;
};

TEST_F(JoystickTest, ADragRightPastTheRangeIsFullRight) {
    // The script takes an absolute frame number, so the drag is counted from the engine's current
    // frame. Five frames cover its four steps, and the pointer stays down at the end.
    const std::int64_t start = GetEngine().Clock().frame;
    script->Drag({300, 400}, {700, 400}, start, 4, false);
    RunFrames(5);
    EXPECT_TRUE(stick->IsHeld());
    EXPECT_EQ(stick->Origin(), (Vector2{300, 400}));
    // The drag is 400 pixels long but the handle stops at the range: 300 + 150 = 450.
    EXPECT_EQ(stick->Handle(), (Vector2{450, 400})) << "the handle stays within its range";
    EXPECT_FLOAT_EQ(stick->Horizontal(), 1.0f);
    EXPECT_FLOAT_EQ(stick->Vertical(), 0.0f);
    // Step 3 fed the virtual axis before OnUpdate read it, in the same frame.
    EXPECT_FLOAT_EQ(reader->horizontal, 1.0f);
    EXPECT_FLOAT_EQ(reader->vertical, 0.0f);
}

struct DragCase {
    JoystickSnap snap;
    Vector2 offset;
    float horizontal;
    float vertical;
};

TEST_F(JoystickTest, AxesFollowTheDragRelativeToTheRangeWithSnapping) {
    // A drag of (300, 300) is about 424 long and is cut to length 150, which leaves about 106 on
    // each axis; 106 / 150 is about 0.707.
    const float diagonal = std::sqrt(0.5f);
    // Snapping turns an axis into -1, 0 or 1 and leaves the other one proportional. With
    // HORIZONTAL, (-30, 20) gives -1 and 20 / 150, while (10, 90) leans too far upwards and gives
    // 0 and 90 / 150 = 0.6.
    const DragCase cases[] = {
        {JoystickSnap::NONE, {75, 0}, 0.5f, 0.0f},
        {JoystickSnap::NONE, {0, -30}, 0.0f, -0.2f},
        {JoystickSnap::NONE, {300, 300}, diagonal, diagonal}, // never longer than 1 together
        {JoystickSnap::NONE, {0, 0}, 0.0f, 0.0f},
        {JoystickSnap::HORIZONTAL, {30, 0}, 1.0f, 0.0f},
        {JoystickSnap::HORIZONTAL, {-30, 20}, -1.0f, 20.0f / 150.0f},
        {JoystickSnap::HORIZONTAL, {10, 90}, 0.0f, 0.6f}, // mostly vertical: no horizontal push
        {JoystickSnap::VERTICAL, {60, 15}, 0.4f, 0.0f},
        {JoystickSnap::VERTICAL, {30, -90}, 0.2f, -1.0f},
        {JoystickSnap::BOTH, {40, 35}, 1.0f, 1.0f},
        {JoystickSnap::BOTH, {-100, 10}, -1.0f, 0.0f},
    };
    for (const DragCase& dragCase : cases) {
        stick->SetSnap(dragCase.snap);
        const Vector2 from{500, 500};
        DragTo(from, from + dragCase.offset);
        // All cases share one loop, so the label names the snap mode and offset of the one that
        // failed.
        const std::string label = std::to_string(static_cast<int>(dragCase.snap)) + " (" +
                                  std::to_string(dragCase.offset.x) + ", " + std::to_string(dragCase.offset.y) + ")";
        EXPECT_NEAR(stick->Horizontal(), dragCase.horizontal, 1e-5f) << label;
        EXPECT_NEAR(stick->Vertical(), dragCase.vertical, 1e-5f) << label;
        EXPECT_NEAR(reader->horizontal, dragCase.horizontal, 1e-5f) << label;
        EXPECT_NEAR(reader->vertical, dragCase.vertical, 1e-5f) << label;
        // The pointer must go up before the next case, or its press would not be a new one.
        script->ReleasePointer();
        RunFrames(1);
    }
}

TEST_F(JoystickTest, TheHandleRangeScalesTheAxes) {
    stick->SetHandleRange(50.0f);
    // 25 pixels of a 50 pixel range is 0.5; with the usual 150 it would be about 0.17.
    DragTo({500, 500}, {500, 525});
    EXPECT_FLOAT_EQ(stick->Vertical(), 0.5f);
}

TEST_F(JoystickTest, LiftingTheThumbSetsTheAxesBackToZero) {
    DragTo({500, 500}, {350, 500});
    ASSERT_FLOAT_EQ(reader->horizontal, -1.0f);
    script->ReleasePointer();
    RunFrames(1);
    EXPECT_FALSE(stick->IsHeld());
    EXPECT_EQ(stick->Horizontal(), 0.0f);
    EXPECT_EQ(reader->horizontal, 0.0f);
}

TEST_F(JoystickTest, DeactivatingTheStickResetsTheAxes) {
    DragTo({500, 500}, {500, 800});
    ASSERT_FLOAT_EQ(Input::GetAxis("Vertical"), 1.0f);
    stick->Owner().SetActive(false);
    // No frame runs between the switch-off and this check: the axis is cleared by the deactivation
    // itself.
    EXPECT_EQ(Input::GetAxis("Vertical"), 0.0f);
    EXPECT_FALSE(stick->IsHeld());
    // Still held and moving, but the stick is off: nothing steers.
    script->MovePointer(500, 200);
    RunFrames(1);
    EXPECT_EQ(reader->vertical, 0.0f);
    // Back on while the thumb is still down: it waits for the next press.
    stick->Owner().SetActive(true);
    script->MovePointer(500, 900);
    RunFrames(1);
    EXPECT_FALSE(stick->IsHeld());
    EXPECT_EQ(reader->vertical, 0.0f);
}

TEST_F(JoystickTest, TheKeyboardSteersWhileTheStickIsIdle) {
    script->PressKey(Key::D);
    RunFrames(1);
    EXPECT_EQ(reader->horizontal, 1.0f);
    // D stays down during the drag, so both sources are live: the key says 1 and the stick says
    // -75 / 150.
    DragTo({500, 500}, {425, 500});
    EXPECT_FLOAT_EQ(reader->horizontal, -0.5f) << "the stick wins while it is pushed";
}

} // namespace
} // namespace engine::testing
