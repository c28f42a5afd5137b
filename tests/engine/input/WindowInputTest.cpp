#include "engine/input/WindowInput.h"

#include "engine/core/Objects.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace engine::testing {
namespace {

WindowEvent Pointer(WindowEvent::Kind kind, float x, float y) {
    WindowEvent event;
    event.kind = kind;
    event.x = x;
    event.y = y;
    return event;
}

WindowEvent KeyEvent(WindowEvent::Kind kind, std::string key) {
    WindowEvent event;
    event.kind = kind;
    event.key = std::move(key);
    return event;
}

// The window's events reach the game through the same input layer as scripted
// play: the pointer in logical pixels, the keys by name.
class WindowInputTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        OnEngineStarted([this](Engine& engine) {
            auto system = std::make_unique<InputSystem>(engine.Clock());
            window = &system->AddSource<WindowInput>();
            engine.AddSystem(std::move(system));
        });
        // A landscape window: the portrait screen sits in the middle, bars at the sides.
        window->SetViewport(ViewportFit(1080, 1920, 1920, 1080));
    }

    // One frame, and what the game saw of the edges in its update step (edges
    // last for the frame they happened in).
    struct Seen {
        bool pointerDown = false;
        bool pointerUp = false;
        bool keyDown = false;
        bool keyUp = false;
    };
    Seen Frame(Key key = Key::D) {
        Seen seen;
        Subscription watch = EveryFrame(GetEngine(), [&seen, key] {
            seen = {Input::PointerDown(), Input::PointerUp(), Input::GetKeyDown(key), Input::GetKeyUp(key)};
        });
        RunFrames(1);
        return seen;
    }

    WindowInput* window = nullptr;
};

TEST_F(WindowInputTest, AClickInTheWindowIsAPressOnTheLogicalScreen) {
    window->Push(Pointer(WindowEvent::Kind::POINTER_DOWN, 0.5f, 0.25f));
    EXPECT_TRUE(Frame().pointerDown);
    EXPECT_NEAR(Input::PointerPosition().x, 540.0f, 0.1f);
    EXPECT_NEAR(Input::PointerPosition().y, 1440.0f, 0.1f) << "a quarter from the top is three quarters up";
    window->Push(Pointer(WindowEvent::Kind::POINTER_MOVE, 0.55f, 0.25f));
    EXPECT_FALSE(Frame().pointerDown);
    EXPECT_TRUE(Input::PointerHeld());
    EXPECT_GT(Input::PointerPosition().x, 540.0f);
    window->Push(Pointer(WindowEvent::Kind::POINTER_UP, 0.6f, 0.5f));
    EXPECT_TRUE(Frame().pointerUp);
    EXPECT_NEAR(Input::PointerPosition().y, 960.0f, 0.1f) << "released where the thumb left";
}

TEST_F(WindowInputTest, KeysDriveTheKeyboardAxesAndUnknownKeysAreIgnored) {
    window->Push(KeyEvent(WindowEvent::Kind::KEY_DOWN, "d"));
    window->Push(KeyEvent(WindowEvent::Kind::KEY_DOWN, "up"));
    window->Push(KeyEvent(WindowEvent::Kind::KEY_DOWN, "audio mute"));
    EXPECT_TRUE(Frame().keyDown);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 1.0f);
    EXPECT_EQ(Input::GetAxis("Vertical"), 1.0f);
    window->Push(KeyEvent(WindowEvent::Kind::KEY_UP, "d"));
    EXPECT_TRUE(Frame().keyUp);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    EXPECT_TRUE(TakeErrors().empty());
}

} // namespace
} // namespace engine::testing
