/*
 * Checks who gets a pointer press: a UI element, the joystick, or an object in the world. The
 * tests lay out canvases and panels, script presses and releases, and run frames so that the
 * router acts on them. A press taken by the UI goes no further; one that no element takes can
 * start the stick and, if there is a main camera, also casts a ray into the world. The release
 * belongs to whatever took the press, wherever the pointer is by then. Click counters, the shared
 * journal and the recorded ray queries show which path was taken.
 */
#include "engine/ui/PointerRouter.h"

#include "UiFixture.h"

#include "engine/core/Layers.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Button.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UiGroup.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Notes the pointer hooks it gets into a shared journal.
class PointerProbe : public Component {
public:
    // The journal is borrowed, not copied, so several probes can write to one list and the order
    // of their calls can be compared.
    PointerProbe(std::vector<std::string>& journal, std::string label) : _journal(&journal), _label(std::move(label)) {}
    bool throwOnPress = false;

    void OnPointerPressed() override {
        // Noted before the throw, so the journal shows the call even when the handler fails.
        _journal->push_back(_label + ".Pressed");
        if (throwOnPress) {
            throw std::runtime_error("broken handler");
        }
    }
    void OnPointerReleased() override { _journal->push_back(_label + ".Released"); }

private:
    std::vector<std::string>* _journal;
    std::string _label;
};

class PointerRouterTest : public UiFixture {
protected:
    Button& MakeButton(SceneObject& parent, Vector2 position, int* counter) {
        // The position is the centre of a 200 by 100 panel: a button at (300, 300) covers x 200 to
        // 400 and y 250 to 350.
        Button& button = MakePanel(parent, position, {200, 100}).Add<Button>();
        button.AddListener([counter] { ++*counter; });
        return button;
    }

    // The order of -1 sorts the stick's canvas behind the ones with buttons and panels, so those
    // get the first chance at a press.
    Joystick& MakeJoystick() { return MakeCanvas(-1).Owner().Add<Joystick>(); }

    // A world object under the pointer, as the physics raycast would report it.
    SceneObject& MakeWorldTarget() {
        SceneObject& target = Create("crate");
        // Storing the object here makes it the answer to the world raycast, so it needs no
        // collider and no matching position.
        worldHit = &target;
        return target;
    }

    int clicks = 0;
    std::vector<std::string> journal;
};

TEST_F(PointerRouterTest, AButtonClicksWhenReleasedOverIt) {
    SceneObject& canvas = MakeCanvas().Owner();
    Button& button = MakeButton(canvas, {300, 300}, &clicks);
    bool authoredCallMade = false;
    button.AuthoredOnClick().Add(AuthoredCall("Sell", [&] {
        authoredCallMade = true;
        // The listener is what raises clicks, so a 0 here proves that it has not run yet.
        EXPECT_EQ(clicks, 0) << "authored calls come before listeners";
        return true;
    }));

    // Pressed, moved about while still over it, released inside: one click, on the release.
    script->PressPointer(250, 280);
    RunFrames(1);
    EXPECT_EQ(clicks, 0);
    // The router remembers the element from the press until the release, and a click needs both to
    // meet on it.
    EXPECT_EQ(router->PressedElement(), &button.Owner());
    script->MovePointer(390, 340);
    RunFrames(1);
    script->ReleasePointer();
    RunFrames(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(authoredCallMade);
    EXPECT_EQ(router->PressedElement(), nullptr);
}

TEST_F(PointerRouterTest, NoClickUnlessPressAndReleaseAreOverTheSameButton) {
    MakeMainCamera();
    SceneObject& canvas = MakeCanvas().Owner();
    MakeButton(canvas, {300, 300}, &clicks);
    int otherClicks = 0;
    MakeButton(canvas, {300, 600}, &otherClicks);

    // Tap presses at the first point and releases at the second; with one point it does both
    // there.
    Tap({300, 300}, {700, 300}); // released off it
    Tap({700, 300}, {300, 300}); // pressed off it
    Tap({300, 300}, {300, 600}); // released over the other button
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(otherClicks, 0);
    // The second tap is the one that starts at (700, 300), where there is no button. The other two
    // presses are taken by a button, and releases cast no ray.
    EXPECT_EQ(rayQueries.size(), 1u) << "only the press beside every button went to the world";
}

TEST_F(PointerRouterTest, ATapBetweenTwoFramesStillClicks) {
    MakeButton(MakeCanvas().Owner(), {300, 300}, &clicks);
    // Both events are queued before a single frame runs, so the router has to handle the press and
    // the release in the same frame and in order.
    script->PressPointer(300, 300);
    script->ReleasePointer();
    RunFrames(1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerRouterTest, TheChildOfAButtonPressesTheButton) {
    SceneObject& canvas = MakeCanvas().Owner();
    Button& button = MakeButton(canvas, {300, 300}, &clicks);
    // Child positions are relative to the parent's centre, so the icon covers x 340 to 380. It has
    // no button of its own, and the press on it goes up to its parent.
    MakePanel(button.Owner(), {60, 0}, {40, 40}); // an icon on the button's right half
    Tap({360, 300});
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerRouterTest, ALockedButtonTakesThePressButDoesNotClick) {
    SceneObject& canvas = MakeCanvas().Owner();
    MakeMainCamera();
    // Switching off the button itself keeps it as a hit target, so it swallows the press before
    // the stick or the world can see it. A UiGroup that is not interactable behaves differently:
    // its whole branch is skipped.
    MakeButton(canvas, {300, 300}, &clicks).SetInteractable(false);
    Joystick& stick = MakeJoystick();
    Tap({300, 300});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(stick.IsHeld());
    EXPECT_THAT(rayQueries, IsEmpty()) << "a non-interactable button still covers the world";
}

TEST_F(PointerRouterTest, ABranchThatIsNotInteractableLetsThePressThrough) {
    SceneObject& canvas = MakeCanvas().Owner();
    // This large button lies under the popup at the same point, so it shows whether a press passes
    // through.
    MakePanel(canvas, {300, 300}, {600, 600}).Add<Button>().AddListener([this] { journal.push_back("back"); });
    SceneObject& lockedPopup = Create("popup", &canvas);
    UiGroup& group = lockedPopup.Add<UiGroup>();
    group.SetInteractable(false);
    MakeButton(lockedPopup, {300, 300}, &clicks);

    Tap({300, 300});
    EXPECT_EQ(clicks, 0);
    EXPECT_THAT(journal, ElementsAre("back")) << "the element under the locked one gets the press";

    // The same tap now stops at the popup's button, and the journal keeps its single entry because
    // the one behind is covered again.
    group.SetInteractable(true);
    Tap({300, 300});
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(journal, ElementsAre("back"));
}

TEST_F(PointerRouterTest, APressOnAHitFlaggedPanelDoesNotStartTheJoystick) {
    MakeMainCamera();
    Joystick& stick = MakeJoystick();
    SceneObject& canvas = MakeCanvas().Owner();
    // Covers x 0 to 1080 and y 0 to 400, so the press at (540, 200) lands on it although it has no
    // button.
    MakePanel(canvas, {540, 200}, {1080, 400});         // a bottom panel that takes the pointer
    MakePanel(canvas, {540, 1500}, {1080, 400}, false); // a banner drawn without the hit flag
    MakeWorldTarget().Add<PointerProbe>(journal, "crate");

    script->PressPointer(540, 200);
    RunFrames(1);
    EXPECT_FALSE(stick.IsHeld());
    EXPECT_THAT(journal, IsEmpty());
    // A move of 300 pixels to the right would push a held stick fully over, so the axis at 0 shows
    // that the stick never took this press.
    script->MovePointer(840, 200);
    script->ReleasePointer();
    RunFrames(1);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);

    script->PressPointer(540, 1500);
    RunFrames(1);
    EXPECT_TRUE(stick.IsHeld());
    EXPECT_EQ(stick.Origin(), (Vector2{540, 1500}));
    // The same press both starts the stick and reaches the crate; neither keeps it from the other.
    EXPECT_THAT(journal, ElementsAre("crate.Pressed"));
}

TEST_F(PointerRouterTest, TheTopmostElementTakesThePress) {
    int lower = 0;
    int upper = 0;
    int child = 0;
    int frontCanvas = 0;
    // Made first but sorted above: the canvas order beats creation order.
    SceneObject& front = MakeCanvas(2).Owner();
    // The front button and the first one on the back canvas share the point (800, 300), so only
    // the canvas order decides between them.
    MakeButton(front, {800, 300}, &frontCanvas);
    SceneObject& back = MakeCanvas(1).Owner();
    MakeButton(back, {800, 300}, &lower);
    Button& earlier = MakeButton(back, {300, 300}, &lower);
    Button& later = MakeButton(back, {300, 300}, &upper);
    // Its centre is at (300, 300 + 200), below y 250 to 350 of its parent's area in number terms
    // no more: at y 500 only the child can be hit.
    MakeButton(later.Owner(), {0, 200}, &child); // above its parent, sticking out of it
    (void)earlier;

    Tap({300, 300});
    Tap({300, 500});
    Tap({800, 300});
    EXPECT_EQ(lower, 0);
    EXPECT_EQ(upper, 1) << "the later sibling is on top";
    EXPECT_EQ(child, 1);
    EXPECT_EQ(frontCanvas, 1);

    later.Owner().SetActive(false);
    Tap({300, 300});
    // The counter was 0 after all three taps above, so this 1 comes from the earlier sibling that
    // had been covered.
    EXPECT_EQ(lower, 1) << "with the top one gone, the one under it gets the press";
}

TEST_F(PointerRouterTest, AWorldPressGoesDownTheMainCameraRayToTheHitObject) {
    SceneObject& cameraObject = Create("camera");
    cameraObject.GetTransform().SetPosition({0, 10, -10});
    // Looks down at 45 degrees, so a ray built without the camera's rotation would fail the
    // comparison below.
    cameraObject.GetTransform().SetRotation(LookRotation(Vector3{0, -10, 10}));
    Camera& camera = cameraObject.Add<Camera>();
    camera.SetMain(true);
    SceneObject& crate = MakeWorldTarget();
    crate.Add<PointerProbe>(journal, "first");
    // Disabled before the press, so it is passed over while the probes on either side of it are
    // called in the order they were added.
    crate.Add<PointerProbe>(journal, "off").SetEnabled(false);
    crate.Add<PointerProbe>(journal, "second");

    script->PressPointer(540, 960);
    RunFrames(1);
    ASSERT_EQ(rayQueries.size(), 1u);
    const Camera::Ray expected = camera.ScreenRay(540, 960);
    EXPECT_TRUE(Approximately(rayQueries[0].origin, expected.origin));
    EXPECT_TRUE(Approximately(rayQueries[0].direction, expected.direction));
    EXPECT_EQ(rayQueries[0].mask, Layers::Raycast());
    EXPECT_THAT(journal, ElementsAre("first.Pressed", "second.Pressed"));

    // Released far away, and over nothing: the same components hear of it.
    worldHit = nullptr;
    script->MovePointer(10, 1900);
    RunFrames(1);
    script->ReleasePointer();
    RunFrames(1);
    EXPECT_THAT(journal, ElementsAre("first.Pressed", "second.Pressed", "first.Released", "second.Released"));
    EXPECT_EQ(rayQueries.size(), 1u) << "a release casts no ray";
}

TEST_F(PointerRouterTest, ReleaseSkipsComponentsGoneSinceThePress) {
    MakeMainCamera();
    SceneObject& crate = MakeWorldTarget();
    PointerProbe& destroyed = crate.Add<PointerProbe>(journal, "destroyed");
    PointerProbe& disabled = crate.Add<PointerProbe>(journal, "disabled");
    crate.Add<PointerProbe>(journal, "kept");
    script->PressPointer(540, 960);
    RunFrames(1);
    // One probe is destroyed and another disabled while the pointer is down, so the release has to
    // check each remembered component again instead of calling them all.
    Destroy(destroyed);
    disabled.SetEnabled(false);
    script->ReleasePointer();
    RunFrames(1);
    EXPECT_THAT(journal, ElementsAre("destroyed.Pressed", "disabled.Pressed", "kept.Pressed", "kept.Released"));
}

TEST_F(PointerRouterTest, WithoutAMainCameraTheWorldGetsNothing) {
    // The crate would be reported as a hit if a ray were cast, so the empty journal shows that the
    // world step was skipped.
    MakeWorldTarget().Add<PointerProbe>(journal, "crate");
    Joystick& stick = MakeJoystick();
    script->PressPointer(540, 960);
    RunFrames(1);
    EXPECT_THAT(rayQueries, IsEmpty());
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_TRUE(stick.IsHeld()) << "the stick needs no camera";
}

TEST_F(PointerRouterTest, AThrowingHandlerEndsOnlyItsOwnCall) {
    MakeMainCamera();
    SceneObject& crate = MakeWorldTarget();
    crate.Add<PointerProbe>(journal, "broken").throwOnPress = true;
    crate.Add<PointerProbe>(journal, "fine");
    Tap({540, 960});
    // The failure costs the broken probe nothing else: the next probe is still pressed, and the
    // broken one still gets its release.
    EXPECT_THAT(journal, ElementsAre("broken.Pressed", "fine.Pressed", "broken.Released", "fine.Released"));
    const std::vector<std::string> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    // The exception ends up as one logged error that names the hook it came from.
    EXPECT_NE(errors[0].find("OnPointerPressed"), std::string::npos);
}

} // namespace
} // namespace engine::testing
