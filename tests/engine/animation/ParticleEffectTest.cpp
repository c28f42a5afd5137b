/*
 * Checks when a ParticleEffect counts as playing and how its play time runs. Most tests build the
 * effect through MakeEffect, which writes the authored fields before the object is activated, then
 * step frames of a sixtieth of a second and read IsPlaying and TimeSincePlay. Scaled time, replay,
 * looping, automatic start and hidden objects are each covered.
 */
#include "engine/animation/ParticleEffect.h"

#include "FieldAuthor.h"

#include "engine/core/Time.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace engine::testing {
namespace {

class ParticleEffectTest : public EngineFixture {
protected:
    // Built on an inactive object, so fields are set before its OnEnable runs.
    ParticleEffect& MakeEffect(bool loop, float duration, bool autoPlay, bool active = true) {
        SceneObject& object = Create("fx");
        // Must come before Add: on an active object the effect would be enabled with its default
        // fields, and autoPlay would be set too late to start it.
        object.SetActive(false);
        ParticleEffect& effect = object.Add<ParticleEffect>();
        FieldAuthor(effect).Set("loop", loop).Set("duration", duration).Set("autoPlay", autoPlay);
        // With active false the object stays hidden, and the effect has not been enabled when the
        // test gets it.
        object.SetActive(active);
        return effect;
    }
};

TEST_F(ParticleEffectTest, DefaultsAreAOneSecondOneShotThatWaitsToBePlayed) {
    ParticleEffect& effect = Create("fx").Add<ParticleEffect>();
    EXPECT_FALSE(effect.Loop());
    EXPECT_EQ(effect.Duration(), 1.0f);
    EXPECT_FALSE(effect.AutoPlay());
    EXPECT_EQ(effect.GetColor(), (Color{1.0f, 1.0f, 1.0f, 1.0f}));
    RunFrames(2);
    EXPECT_FALSE(effect.IsPlaying());
    FieldAuthor(effect).Set("color", Color{1.0f, 0.5f, 0.0f, 1.0f}).Set("rate", 40.0f);
    EXPECT_EQ(effect.GetColor(), (Color{1.0f, 0.5f, 0.0f, 1.0f}));
    EXPECT_EQ(effect.Rate(), 40.0f);
}

TEST_F(ParticleEffectTest, OneShotPlaysForItsDurationInScaledTime) {
    ParticleEffect& effect = MakeEffect(false, 1.0f, false);
    // Frames before Play must not count towards the play time.
    RunFrames(3);
    effect.Play();
    EXPECT_TRUE(effect.IsPlaying());
    EXPECT_EQ(effect.TimeSincePlay(), 0.0f);
    // 59 frames are 59/60 of a second, just short of the duration. The sixtieth reaches it, which
    // ends the effect and puts the play time back to 0.
    RunFrames(59);
    EXPECT_TRUE(effect.IsPlaying());
    EXPECT_NEAR(effect.TimeSincePlay(), 59.0f / 60.0f, 1e-5f);
    RunFrames(1);
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_EQ(effect.TimeSincePlay(), 0.0f);

    // At half speed the same second of effect takes twice the frames.
    GetEngine().Time().SetTimeScale(0.5f);
    effect.Play();
    // Each frame now adds 1/120 of a second, so 119 frames fall one short of the full second.
    RunFrames(119);
    EXPECT_TRUE(effect.IsPlaying());
    RunFrames(1);
    EXPECT_FALSE(effect.IsPlaying());
}

TEST_F(ParticleEffectTest, PlayingAgainStartsOver) {
    ParticleEffect& effect = MakeEffect(false, 1.0f, false);
    effect.Play();
    RunFrames(40);
    // Without a restart the 80 frames in all would pass the 60 the effect lasts, and it would have
    // ended.
    effect.Play();
    RunFrames(40);
    EXPECT_TRUE(effect.IsPlaying());
    EXPECT_NEAR(effect.TimeSincePlay(), 40.0f / 60.0f, 1e-5f);
}

TEST_F(ParticleEffectTest, LoopPlaysUntilStopped) {
    ParticleEffect& effect = MakeEffect(true, 0.25f, false);
    effect.Play();
    RunSeconds(5.0f);
    EXPECT_TRUE(effect.IsPlaying());
    // The play time counts on across loops: it reads 5 seconds after twenty rounds of 0.25 and
    // does not wrap.
    EXPECT_NEAR(effect.TimeSincePlay(), 5.0f, 1e-4f);
    effect.Stop();
    EXPECT_FALSE(effect.IsPlaying());
    RunFrames(1);
    EXPECT_FALSE(effect.IsPlaying());
}

TEST_F(ParticleEffectTest, AutoPlayStartsOnEveryEnableAndHidingStops) {
    ParticleEffect& effect = MakeEffect(true, 1.0f, true);
    // Activation alone starts it; no frame has run yet.
    EXPECT_TRUE(effect.IsPlaying());
    RunFrames(30);
    effect.Owner().SetActive(false);
    EXPECT_FALSE(effect.IsPlaying());
    effect.Owner().SetActive(true);
    EXPECT_TRUE(effect.IsPlaying());
    // The 30 frames played before hiding are forgotten.
    EXPECT_EQ(effect.TimeSincePlay(), 0.0f);

    effect.SetEnabled(false);
    EXPECT_FALSE(effect.IsPlaying());
}

TEST_F(ParticleEffectTest, PlayOnAHiddenEffectDoesNothing) {
    ParticleEffect& effect = MakeEffect(true, 1.0f, false, false);
    effect.Play();
    EXPECT_FALSE(effect.IsPlaying());
    effect.Owner().SetActive(true);
    // The earlier Play was dropped, not postponed, and with autoPlay off nothing else starts the
    // effect.
    EXPECT_FALSE(effect.IsPlaying());
}

} // namespace
} // namespace engine::testing
