/*
 * Checks what an Animator reports back after its parameters, triggers and layer weights are set.
 * The trigger test follows whole frames: a Jumper component sets the trigger in its update and
 * logs there and in the after-update step, while a Watcher system logs in the render and end
 * steps. Both write through Note into one shared Journal, whose order is then compared entry by
 * entry. The watcher joins at engine start and stays silent until a test hands it a journal and an
 * animator.
 */
#include "engine/animation/Animator.h"

#include "engine/core/EngineSystem.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace engine::testing {
namespace {

using Journal = std::vector<std::string>;

// Writes entries such as "2 update on": the animator's own frame count, the step, and the
// trigger's state. Reading does not use the trigger up, since four looks in frame 2 all find it
// on.
void Note(Journal& journal, const char* step, const Animator& animator) {
    journal.push_back(std::to_string(animator.Time().FrameCount()) + " " + step + " " +
                      (animator.GetTrigger("Jump") ? "on" : "off"));
}

// Sets "Jump" in the update step of one frame and writes down what it sees.
class Jumper : public Component {
public:
    // The journal is kept by pointer, so it has to stay alive for as long as frames are run.
    Jumper(Journal& journal, std::int64_t jumpFrame) : _journal(&journal), _jumpFrame(jumpFrame) {}

    void OnUpdate() override {
        // The result of Get is dereferenced unchecked, so the owner needs an Animator before its
        // first update.
        Animator& animator = *Owner().Get<Animator>();
        if (GetEngine().Time().FrameCount() == _jumpFrame) {
            animator.SetTrigger("Jump");
        }
        // Noted after the set, so the jump frame's own update entry already reads "on".
        Note(*_journal, "update", animator);
    }
    void OnAfterUpdate() override { Note(*_journal, "after", *Owner().Get<Animator>()); }

private:
    Journal* _journal;
    std::int64_t _jumpFrame;
};

// Looks at the trigger in the render step and in the engine's own end of frame,
// the last places anything runs before the frame counter moves on.
class Watcher : public EngineSystem {
public:
    Journal* journal = nullptr;
    Ref<Animator> animator;

    void Render() override { Look("render"); }
    void EndFrame() override { Look("end"); }

private:
    void Look(const char* step) {
        // Both fields start empty and most tests leave them so; the frames they run then log
        // nothing.
        if (journal != nullptr && animator) {
            Note(*journal, step, *animator);
        }
    }
};

class AnimatorTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        OnEngineStarted([](Engine& engine) { engine.AddSystem(std::make_unique<Watcher>()); });
    }

    Animator& MakeAnimator() { return Create("hero").Add<Animator>(); }
};

TEST_F(AnimatorTest, UnknownNamesReadAsDefaults) {
    Animator& animator = MakeAnimator();
    EXPECT_FALSE(animator.GetBool("IsOpen"));
    EXPECT_EQ(animator.GetFloat("Speed"), 0.0f);
    EXPECT_EQ(animator.GetInteger("Stack"), 0);
    EXPECT_FALSE(animator.GetTrigger("Jump"));
    // Layer 0 starts at full weight, the layers above it at zero.
    EXPECT_EQ(animator.GetLayerWeight(0), 1.0f);
    EXPECT_EQ(animator.GetLayerWeight(3), 0.0f);
}

TEST_F(AnimatorTest, ParametersKeepTheirValuesApartByNameAndKind) {
    Animator& animator = MakeAnimator();
    animator.SetBool("IsOpen", true);
    animator.SetBool("IsRunning", false);
    animator.SetFloat("Speed", 3.5f);
    animator.SetInteger("Stack", 7);
    animator.SetFloat("Speed", 1.25f);
    // Whole frames pass between writing and reading, to show that these values outlast a frame,
    // unlike triggers.
    RunFrames(3);
    EXPECT_TRUE(animator.GetBool("IsOpen"));
    EXPECT_FALSE(animator.GetBool("IsRunning"));
    EXPECT_EQ(animator.GetFloat("Speed"), 1.25f);
    EXPECT_EQ(animator.GetInteger("Stack"), 7);
    // Read as another kind, a parameter is unknown; set as another kind, it
    // starts again from that kind's default.
    EXPECT_EQ(animator.GetFloat("Stack"), 0.0f);
    EXPECT_FALSE(animator.GetBool("Speed"));
    // One name holds one kind at a time: this write drops the bool, and the SetBool below drops
    // the 2, so the integer reads 0 again.
    animator.SetInteger("IsOpen", 2);
    EXPECT_FALSE(animator.GetBool("IsOpen"));
    EXPECT_EQ(animator.GetInteger("IsOpen"), 2);
    animator.SetBool("IsOpen", false);
    EXPECT_EQ(animator.GetInteger("IsOpen"), 0);
}

TEST_F(AnimatorTest, TriggerIsSeenThroughTheRestOfItsFrameAndGoneTheNext) {
    Journal journal;
    SceneObject& hero = Create("hero");
    Animator& animator = hero.Add<Animator>();
    hero.Add<Jumper>(journal, 2);
    auto* watcher = GetEngine().FindSystem<Watcher>();
    watcher->journal = &journal;
    watcher->animator = animator;
    // Four frames with four looks each give the sixteen entries below, for frames 0 to 3.
    RunFrames(4);
    EXPECT_THAT(journal, ::testing::ElementsAre("0 update off", "0 after off", "0 render off", "0 end off",
                                                "1 update off", "1 after off", "1 render off", "1 end off",
                                                "2 update on", "2 after on", "2 render on", "2 end on", "3 update off",
                                                "3 after off", "3 render off", "3 end off"));
}

TEST_F(AnimatorTest, TriggerSetBetweenFramesBelongsToTheNextFrame) {
    Animator& animator = MakeAnimator();
    RunFrames(1);
    // Visible at once, and cleared only when the following frame has run.
    animator.SetTrigger("Hit");
    EXPECT_TRUE(animator.GetTrigger("Hit"));
    RunFrames(1);
    EXPECT_FALSE(animator.GetTrigger("Hit"));

    animator.SetTrigger("Hit");
    // A reset takes effect immediately, with no frame in between.
    animator.ResetTrigger("Hit");
    EXPECT_FALSE(animator.GetTrigger("Hit"));
}

TEST_F(AnimatorTest, LayerWeightsAreClampedAndBadLayersRefused) {
    Animator& animator = MakeAnimator();
    animator.SetLayerWeight(2, 0.4f);
    // Weights are held to 0 through 1, so 1.5 reads back as 1 and -1 as 0.
    animator.SetLayerWeight(3, 1.5f);
    animator.SetLayerWeight(4, -1.0f);
    EXPECT_EQ(animator.GetLayerWeight(0), 1.0f);
    EXPECT_EQ(animator.GetLayerWeight(1), 0.0f);
    EXPECT_EQ(animator.GetLayerWeight(2), 0.4f);
    EXPECT_EQ(animator.GetLayerWeight(3), 1.0f);
    EXPECT_EQ(animator.GetLayerWeight(4), 0.0f);
    animator.SetLayerWeight(0, 0.25f);
    EXPECT_EQ(animator.GetLayerWeight(0), 0.25f);

    // Valid layers run from 0 to MaxLayers - 1, here 31.
    animator.SetLayerWeight(-1, 0.5f);
    animator.SetLayerWeight(Animator::MaxLayers, 0.5f);
    EXPECT_EQ(animator.GetLayerWeight(-1), 0.0f);
    EXPECT_EQ(animator.GetLayerWeight(Animator::MaxLayers), 0.0f);
    // Only the two refused writes are reported; the two reads of the same bad layers return 0
    // without a message.
    EXPECT_THAT(TakeErrors(),
                ::testing::ElementsAre("Animator on 'hero': no layer -1", "Animator on 'hero': no layer 32"));
}

} // namespace
} // namespace engine::testing
