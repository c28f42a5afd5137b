#include "park/PaddockScene.h"
#include "park/UnlockedEggTypes.h"

#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/SphereCollider.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using nestwild::items::EggProperty;
using nestwild::park::UnlockedEggTypes;

namespace park::testing {
namespace {

using ::testing::ElementsAre;

class PaddockTest : public PaddockScene {
protected:
    // One open place, and a flight that lasts longer than the wait between eggs.
    static Setup OnePlaceSlowFlight() {
        Setup setup;
        setup.flight = 1.0f;
        setup.open = 1;
        return setup;
    }
};

TEST_F(PaddockTest, TheKindIsUnlockedAndAHeroOutsideKeepsItsEggs) {
    LoadPaddock();
    EXPECT_THAT(UnlockedEggTypes::Instance(GetEngine())->GetUnlockedTypes(), ElementsAre(EggProperty::DinoType::PINK));
    EXPECT_EQ(paddock->GetDinoPlaces().size(), 3u);
    RunSeconds(1.0f);
    EXPECT_TRUE(What().empty());
}

// Two eggs and two free places, with a flight shorter than the wait between eggs:
// each egg lands on its own place, the second taken a wait after the first.
TEST_F(PaddockTest, TwoEggsGoToTwoPlacesOneWaitApart) {
    LoadPaddock();
    StepIn();
    RunSeconds(1.5f);
    EXPECT_THAT(What(), ElementsAre("egg 1", "hatch Place0", "egg 0", "hatch Place1"));
    const double gap = When("egg 0") - When("egg 1");
    EXPECT_GE(gap, 0.3);
    EXPECT_LT(gap, 0.3 + 2 * Frame);
    EXPECT_NEAR(When("hatch Place0") - When("egg 1"), 0.2, 2 * Frame) << "built when the egg lands";
    EXPECT_TRUE(Place(0).IsCreated());
    EXPECT_EQ(Preferences().GetString("Hero"), R"([{"type":0,"count":0}])");
    EXPECT_EQ(StoredInt("Machine_Place1IsCreated"), 1);
}

// The place is taken from the moment its egg is: a flight longer than the wait
// never sends a second egg to the same place, nor takes one with no place for it.
TEST_F(PaddockTest, APlaceWhoseEggIsFlyingTakesNoSecondEgg) {
    LoadPaddock(OnePlaceSlowFlight());
    StepIn();
    RunSeconds(0.5f);
    EXPECT_TRUE(paddock->IsActive()) << "ready again after the wait";
    EXPECT_TRUE(paddock->IsFull()) << "the one free place is reserved";
    RunSeconds(1.5f);
    EXPECT_THAT(What(), ElementsAre("egg 1", "hatch Place0"));

    // With a second place opened meanwhile, the next egg goes there.
    Place(1).OpenMachine();
    RunSeconds(1.5f);
    EXPECT_THAT(What(), ElementsAre("egg 1", "hatch Place0", "egg 0", "hatch Place1"));
}

TEST_F(PaddockTest, TwoFlightsLongerThanTheWaitEndOnTwoPlaces) {
    Setup setup;
    setup.flight = 1.0f;
    LoadPaddock(setup);
    StepIn();
    RunSeconds(2.0f);
    EXPECT_THAT(What(), ElementsAre("egg 1", "egg 0", "hatch Place0", "hatch Place1"));
}

// An egg taken always hatches its place: quitting mid-flight builds it at once,
// and the next start finds it built and the egg gone.
TEST_F(PaddockTest, QuittingMidFlightHatchesThePlaceForTheNextStart) {
    const Setup setup = OnePlaceSlowFlight();
    LoadPaddock(setup);
    StepIn();
    RunSeconds(0.25f);
    ASSERT_THAT(What(), ElementsAre("egg 1"));
    Restart();

    LoadPaddock(setup);
    EXPECT_TRUE(Place(0).IsCreated());
    EXPECT_EQ(storage->Eggs().front().count, 1);
    StepIn();
    RunSeconds(1.0f);
    EXPECT_TRUE(What().empty()) << "a built place takes no egg";
}

TEST_F(PaddockTest, APaddockGoneMidFlightStillHatchesThePlace) {
    Setup setup;
    setup.flight = 1.0f;
    LoadPaddock(setup);
    StepIn();
    RunSeconds(0.1f);
    engine::Destroy(*paddockObject);
    RunSeconds(1.0f);
    EXPECT_THAT(What(), ElementsAre("egg 1", "hatch Place0"));
    EXPECT_TRUE(TakeErrors().empty()) << "the wait on the dispatcher ends quietly";
}

TEST_F(PaddockTest, OnlyEggStoragesOfTheCollidersOwnObjectCount) {
    LoadPaddock();
    // A volume of the hero's on a child object: it has no storage of its own.
    engine::SceneObject& probe = Create("Probe", hero);
    probe.Add<engine::SphereCollider>();
    hero->GetTransform().SetPosition(engine::Vector3(4.0f, 0.0f, 0.0f));
    probe.GetTransform().SetLocalPosition(engine::Vector3(-1.5f, 0.0f, 0.0f));
    RunSeconds(0.5f);
    EXPECT_TRUE(What().empty());
}

} // namespace
} // namespace park::testing
