/*
 * Tests the delayed opening and closing of a body object, counted frame by frame. Each test loads
 * a small scene through LoadActivator and makes its requests between frames; the timing tests then
 * look at the state on both sides of a deadline. Opening shows in the body's active flag and the
 * animator's IsOpen, while closing goes on to switch off the holder, the object that carries the
 * activator itself. The rest covers the scripted animation, inactive objects and requests that
 * overtake each other.
 */
#include "ui/SceneObjectAnimatedActivator.h"

#include "support/GameFixture.h"

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

#include <gtest/gtest.h>

#include <string>

using nestwild::ui::SceneObjectAnimatedActivator;

namespace {

// Frames of 1/8 s keep the delays whole numbers of frames. A call made between
// frames belongs to the coming frame, so a wait of 0.5 s started there ends in
// the fifth frame run after it (the one whose clock is 0.5 s later).
class SceneObjectAnimatedActivatorTest : public game::testing::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        SetFrameTime(0.125f);
    }

    // A holder with an activator (open after 0.5 s; close after 0.25 s, then
    // 0.5 s of closing) whose body holds one animator; a second animator sits
    // switched off beside the body. `extra` adds fields to the activator.
    void LoadActivator(const std::string& extra = "", const std::string& bodyComponents = "") {
        // `extra` goes in right after the _animators list, so it must begin with a comma;
        // `bodyComponents` is the whole content of the body's component array, so it must not.
        auto roots = Load(R"({"objects": [
            {"name": "Parent", "id": "parent", "children": [
                {"name": "Holder", "id": "holder", "components": [{"type": "SceneObjectAnimatedActivator",
                    "_body": "#body", "_openDelay": 0.5, "_closeDelay": 0.25, "_closeAnimDuration": 0.5,
                    "_animators": ["#inBody/Animator", "#aside/Animator"])" +
                          extra + R"(}],
                 "children": [
                    {"name": "Body", "id": "body", "components": [)" +
                          bodyComponents + R"(], "children": [
                        {"name": "InBody", "id": "inBody", "components": [{"type": "Animator"}]}]},
                    {"name": "Aside", "id": "aside", "active": false, "components": [{"type": "Animator"}]}]}]}
        ]})");
        ASSERT_EQ(roots.size(), 1u);
        parent = roots[0];
        holder = &parent->Child(0);
        body = &holder->Child(0);
        inBody = body->Child(0).Get<engine::Animator>();
        aside = holder->Child(1).Get<engine::Animator>();
        activator = holder->Get<SceneObjectAnimatedActivator>();
    }

    engine::SceneObject* parent = nullptr;
    engine::SceneObject* holder = nullptr;
    engine::SceneObject* body = nullptr;
    engine::Animator* inBody = nullptr;
    engine::Animator* aside = nullptr;
    SceneObjectAnimatedActivator* activator = nullptr;
};

TEST_F(SceneObjectAnimatedActivatorTest, OpensAfterTheOpenDelayAndClosesAfterBothCloseTimes) {
    LoadActivator();
    EXPECT_FALSE(body->ActiveSelf()) << "the body is off from creation";

    activator->Activate();
    RunFrames(4);
    EXPECT_FALSE(body->ActiveSelf());
    EXPECT_FALSE(inBody->GetBool("IsOpen"));
    RunFrames(1);
    EXPECT_TRUE(body->ActiveSelf());
    EXPECT_TRUE(inBody->GetBool("IsOpen"));
    EXPECT_FALSE(aside->GetBool("IsOpen")) << "an animator switched off is left alone";

    // The close delay of 0.25 s ends in the third frame run. The 0.5 s of closing start there and
    // end four frames later, in the seventh (2 + 1 + 3 + 1).
    activator->Deactivate();
    RunFrames(2);
    EXPECT_TRUE(inBody->GetBool("IsOpen"));
    RunFrames(1);
    EXPECT_FALSE(inBody->GetBool("IsOpen")) << "the closing animation starts after the close delay";
    EXPECT_TRUE(body->ActiveSelf());
    RunFrames(3);
    EXPECT_TRUE(body->ActiveSelf());
    EXPECT_TRUE(holder->ActiveSelf());
    RunFrames(1);
    EXPECT_FALSE(body->ActiveSelf());
    EXPECT_FALSE(holder->ActiveSelf());
}

TEST_F(SceneObjectAnimatedActivatorTest, ScriptAnimationShowsAndHidesThroughTheAppearingComponent) {
    LoadActivator(R"(, "_isScriptAnimation": true, "_appearing": "#body/ShowNHideScale")",
                  R"({"type": "ShowNHideScale", "_showTime": 0.25, "_hideTime": 0.25, "_moveCurve": "linear"})");
    activator->Activate();
    // The open delay ends in the fifth frame, and the grow takes its first step in that same
    // frame: 0.125 / 0.25 is half the scale.
    RunFrames(5);
    ASSERT_TRUE(body->ActiveSelf());
    EXPECT_FALSE(inBody->GetBool("IsOpen")) << "the animators are not used";
    EXPECT_NEAR(body->GetTransform().LocalScale().x, 0.5f, 1e-5f) << "first step of the grow";
    RunFrames(2);
    EXPECT_EQ(body->GetTransform().LocalScale(), engine::Vector3(1.0f));

    activator->Deactivate();
    RunFrames(3);
    EXPECT_NEAR(body->GetTransform().LocalScale().x, 0.5f, 1e-5f) << "first step of the shrink";
    RunFrames(4);
    EXPECT_FALSE(body->ActiveSelf());
    EXPECT_EQ(body->GetTransform().LocalScale(), engine::Vector3(0.0f));
}

TEST_F(SceneObjectAnimatedActivatorTest, DeactivateOnAnInactiveObjectDoesNothing) {
    LoadActivator();
    holder->SetActive(false);
    activator->Deactivate();
    RunFrames(10);
    EXPECT_FALSE(holder->ActiveSelf());
    EXPECT_TRUE(TakeErrors().empty()) << "no routine was tried";
}

TEST_F(SceneObjectAnimatedActivatorTest, ActivateUnderAnInactiveParentSwitchesTheObjectOnButRunsNothing) {
    LoadActivator();
    holder->SetActive(false);
    parent->SetActive(false);
    activator->Activate();
    EXPECT_TRUE(holder->ActiveSelf());
    RunFrames(10);
    parent->SetActive(true);
    // Ten frames with the parent off and ten with it on are each longer than the five an opening
    // takes, so a body still off shows that the request is not caught up later.
    RunFrames(10);
    EXPECT_FALSE(body->ActiveSelf());
    EXPECT_FALSE(inBody->GetBool("IsOpen"));
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(SceneObjectAnimatedActivatorTest, TheLastRequestWins) {
    LoadActivator();
    activator->Activate();
    RunFrames(2);
    activator->Deactivate();
    // The opening was due in the fifth frame after Activate; ten more frames reach past that and
    // past the seven a deactivation needs.
    RunFrames(10);
    EXPECT_FALSE(body->ActiveSelf()) << "the open delay never ran out";
    EXPECT_FALSE(inBody->GetBool("IsOpen"));
    EXPECT_FALSE(holder->ActiveSelf()) << "the deactivation ran to its end";

    // The holder is off at this point, so Activate has to switch it on again before the delay can
    // run.
    activator->Activate();
    RunFrames(3);
    activator->Activate();
    // Seven frames since the first call but only four since the second: the first delay alone
    // would have opened the body in its fifth frame.
    RunFrames(4);
    EXPECT_FALSE(body->ActiveSelf()) << "a second activation starts the delay again";
    RunFrames(1);
    EXPECT_TRUE(body->ActiveSelf());
}

} // namespace
