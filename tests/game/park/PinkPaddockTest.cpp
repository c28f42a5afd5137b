/*
 * Boots the game scene from stored preferences and follows a pink egg to a hatched place, a fed
 * dinosaur to adulthood, and an egg to its sale for coins. The starting state is written to the
 * preferences before the boot; the scene is then stepped frame by frame and its live objects are
 * compared with what was stored. The helpers look objects up by machine name and child position in
 * the booted scene, so they are of use only after a boot. A Restart followed by another boot
 * checks that progress comes back from the preferences.
 */
#include "boot/SliceScene.h"
#include "items/Item.h"
#include "items/ItemsCollection.h"
#include "park/DinoLevel.h"
#include "park/DinoPlace.h"
#include "park/EggSeller.h"
#include "park/EggStorage.h"
#include "park/Paddock.h"
#include "support/ItemInstance.h"

#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Slider.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using nestwild::machines::Machine;
using nestwild::park::DinoLevel;
using nestwild::park::DinoPlace;
using nestwild::park::EggStorage;
using nestwild::park::Paddock;

namespace park::testing {
namespace {

// The pink paddock of the real game scene, played through the scripted pointer.
class PinkPaddockTest : public slice::testing::SliceScene {
protected:
    // A park whose slice is built: the first pink place is open.
    void BootWithTheSliceBuilt() {
        // The keys go in before Boot so that the scene starts from them. PinkPlace0's own keys are
        // left out: a test that wants it built from the start sets them itself.
        Preferences().SetInt("IsStartMoneyCollected", 1);
        Preferences().SetInt("Machine_PaddockIsOpen", 1);
        Preferences().SetInt("Machine_PaddockIsCreated", 1);
        // The first pink place opens once the meat recycler stands.
        Preferences().SetInt("Machine_MeatRecyclerIsOpen", 1);
        Preferences().SetInt("Machine_MeatRecyclerIsCreated", 1);
        Boot();
    }

    Paddock& PinkPaddock() {
        Paddock* paddock = engine::FindFirst<Paddock>(GetEngine());
        EXPECT_NE(paddock, nullptr);
        return *paddock;
    }
    Machine& PinkPlace(int index) { return MachineNamed("PinkPlace" + std::to_string(index)); }
    // The dinosaur on a place: the second child's first child of its machine.
    engine::SceneObject& Dino(int index) { return PinkPlace(index).Owner().Child(1).Child(0); }
    DinoLevel& Level(int index) { return *Dino(index).Get<DinoLevel>(); }
    // The growth test still asks for the slider after the adult dinosaur has hidden it, so the
    // search has to reach inactive children too.
    engine::Slider& Progress(int index) { return *Dino(index).GetInChildren<engine::Slider>(true); }
    // The growth stage shown: the index of the one active model, -1 if none or several.
    int ShownModel(int index) {
        int shown = -1;
        // A second active model turns the index into -2 rather than back to -1, so a third cannot
        // pass for the first one found. With all three active it runs 0, -2, -2 and the result is
        // -1.
        for (int i = 0; i < 3; ++i) {
            if (Dino(index).Child(i).ActiveSelf()) {
                shown = shown == -1 ? i : -2;
            }
        }
        return shown < 0 ? -1 : shown;
    }

    EggStorage& HeroEggs() const { return *hero->Owner().Get<EggStorage>(); }
    // The pink entry stays first in the list with a count of 0 once its egg is spent, so this also
    // works with no eggs left.
    int PinkEggs() const { return HeroEggs().Eggs().front().count; }

    // The fallback text cannot match the start of a saved list, so a feeding that stored nothing
    // is reported as unsaved.
    std::string StoredLevels() { return Preferences().GetString("PinkPaddockSaver", "<none>"); }

    // A carrier with `count` meat items in its stack, standing in a dinosaur's feeding volume.
    nestwild::items::ItemsCollection& CarrierWithMeat(int count, int dino) {
        const engine::Vector3 at = FeedVolume(dino);
        const auto roots = Load(R"({"objects": [{"name": "Carrier", "id": "carrier", "components": [
            {"type": "Body"}, {"type": "SphereCollider", "radius": 0.4},
            {"type": "ItemsCollection", "_size": 64},
            {"type": "ItemGiver", "_itemsCollection": "#carrier/ItemsCollection"}]}]})");
        engine::SceneObject& carrier = *roots.at(0);
        carrier.GetTransform().SetPosition(at);
        auto& stack = *carrier.Get<nestwild::items::ItemsCollection>();
        // Each item is registered first and added second, the order of a flight that ends in a
        // landing. The count has to stay within the stack's size of 64.
        for (int i = 0; i < count; ++i) {
            nestwild::items::Item& meat = game::testing::InstantiateItem(GetEngine(), "Items/MeatItem", at);
            EXPECT_TRUE(stack.TryRegisterItem(meat, true));
            EXPECT_TRUE(stack.TryAddItem(meat));
        }
        return stack;
    }
    engine::Vector3 FeedVolume(int dino) {
        for (int i = 0; i < Dino(dino).ChildCount(); ++i) {
            // Found by name, so its place among the children does not matter. A missing volume
            // fails the test without stopping it and gives a default position.
            if (Dino(dino).Child(i).Name() == "FeedVolume") {
                return Dino(dino).Child(i).GetTransform().Position();
            }
        }
        ADD_FAILURE() << "no feeding volume";
        return {};
    }
};

TEST_F(PinkPaddockTest, TheStartingEggHatchesTheFirstPlaceWhenItLandsAndStaysHatched) {
    BootWithTheSliceBuilt();
    ASSERT_TRUE(PinkPlace(0).IsOpen());
    ASSERT_FALSE(PinkPlace(0).IsCreated());
    EXPECT_FALSE(PinkPlace(1).IsOpen());
    ASSERT_EQ(PinkEggs(), 1) << "the hero starts with one pink egg";

    // Both times start at -1, which no event can report, so the check that takenAt is above zero
    // catches an egg never taken before the two are subtracted.
    double takenAt = -1.0;
    auto onTaken = HeroEggs().EggsCountChangedEvent.Subscribe(
        [&](const std::vector<EggStorage::EggCount>&) { takenAt = GetEngine().Time().SinceStart(); });
    double hatchedAt = -1.0;
    auto onHatched =
        PinkPlace(0).CreateMachineEvent.Subscribe([&](Machine&) { hatchedAt = GetEngine().Time().SinceStart(); });
    ASSERT_TRUE(WalkTo(PinkPaddock().GetTransform().Position(), 1.0f, 15.0f));
    ASSERT_TRUE(RunUntil([this] { return PinkPlace(0).IsCreated(); }, 3.0f));
    ASSERT_GT(takenAt, 0.0);
    EXPECT_NEAR(hatchedAt - takenAt, 0.6, 2 * Frame) << "built as the egg lands, a flight after it was taken";
    EXPECT_EQ(PinkEggs(), 0);
    EXPECT_EQ(Preferences().GetString("Hero"), R"([{"type":0,"count":0}])");
    EXPECT_EQ(Preferences().GetInt("Machine_PinkPlace0IsCreated", 0), 1);

    RunSeconds(1.0f);
    EXPECT_TRUE(BuiltFormShown(PinkPlace(0)));
    EXPECT_EQ(ShownModel(0), 0);
    EXPECT_EQ(Progress(0).MaxValue(), 4.0f);
    EXPECT_FALSE(PinkPlace(1).IsCreated()) << "one egg, one dinosaur";

    Restart();
    BootWithTheSliceBuilt();
    // The boot helper did not set this key, so a built place can only come from what the first run
    // stored.
    EXPECT_TRUE(PinkPlace(0).IsCreated());
    EXPECT_EQ(PinkEggs(), 0);
    RunSeconds(1.0f);
    EXPECT_TRUE(BuiltFormShown(PinkPlace(0)));
}

// A carrier with meat in the first dinosaur's feeding volume: 4 arrivals make
// level 1, 8 more level 2, 12 more level 3 and adult; every feeding is saved, and
// a relaunch shows the grown dinosaur at once.
TEST_F(PinkPaddockTest, MeatGrowsTheDinosaurAndEveryFeedingIsSaved) {
    Preferences().SetInt("Machine_PinkPlace0IsOpen", 1);
    Preferences().SetInt("Machine_PinkPlace0IsCreated", 1);
    BootWithTheSliceBuilt();
    RunSeconds(1.0f);
    DinoLevel& level = Level(0);
    ASSERT_EQ(level.CurrentLevel(), 0);

    // Mismatches are collected during each feeding, so a lost save cannot be hidden by a good one
    // that follows it.
    std::vector<std::string> unsaved;
    auto onFeed = level.FeedAction.Subscribe([&] {
        const nestwild::park::DinoLevelData state = level.GetCurrentState();
        const std::string entry = R"({"currentLevel":)" + std::to_string(state.currentLevel) + R"(,"maxFoodLevel":)" +
                                  std::to_string(state.maxFoodLevel) + R"(,"currentFoodLevel":)" +
                                  std::to_string(state.currentFoodLevel);
        // Only a match at position 0 counts, and only the start is compared, because the saved
        // entry goes on with isAdult after the three numbers.
        if (StoredLevels().rfind("[" + entry, 0) != 0) {
            unsaved.push_back(entry + " stored as " + StoredLevels());
        }
    });
    struct Stage {
        int meat;
        int level;
        int model;
        int sliderMax;
    };
    // 24 is the exact sum of the three stages, 4 + 8 + 12, so the last item makes the dinosaur
    // adult.
    CarrierWithMeat(24, 0);
    // The slider maximum is the need of the next level, with 0 for no slider at all. Level 3 still
    // shows model 2, the last of the three. The wait allows half a second per item plus two: 4, 6
    // and 8 seconds.
    for (const Stage& stage : {Stage{4, 1, 1, 8}, Stage{8, 2, 2, 12}, Stage{12, 3, 2, 0}}) {
        SCOPED_TRACE("level " + std::to_string(stage.level));
        ASSERT_TRUE(RunUntil([&] { return level.CurrentLevel() == stage.level; }, 0.5f * stage.meat + 2.0f));
        EXPECT_EQ(ShownModel(0), stage.model);
        EXPECT_EQ(Dino(0).Get<DinoPlace>()->Level(), stage.level);
        if (stage.sliderMax > 0) {
            EXPECT_TRUE(Progress(0).Owner().ActiveInTree());
            EXPECT_EQ(Progress(0).MaxValue(), static_cast<float>(stage.sliderMax));
            // Food counts from zero again at each level, so this is read straight after RunUntil,
            // before more meat raises it.
            EXPECT_EQ(Progress(0).Value(), 0.0f);
        } else {
            EXPECT_TRUE(level.IsAdult());
            EXPECT_FALSE(Progress(0).Owner().ActiveInTree()) << "hidden once adult";
        }
    }
    // The streamed message is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(unsaved.empty()) << unsaved.front();

    Restart();
    // Replaces the adult state of the first half with 3 of 8 at level 1, so the values checked
    // below can come only from this string. It has to be in place before the boot reads it.
    Preferences().SetString("PinkPaddockSaver",
                            R"([{"currentLevel":1,"maxFoodLevel":8,"currentFoodLevel":3,"isAdult":false}])");
    BootWithTheSliceBuilt();
    ASSERT_TRUE(RunUntil([this] { return Dino(0).Get<DinoPlace>()->IsStarted(); }, 2.0f));
    EXPECT_EQ(ShownModel(0), 1) << "the restored stage";
    EXPECT_EQ(Progress(0).MaxValue(), 8.0f);
    EXPECT_EQ(Progress(0).Value(), 3.0f);
}

TEST_F(PinkPaddockTest, TheSellButtonSellsTheEggAndGreysOutWhenNoneIsLeft) {
    Boot();
    const nestwild::park::EggSeller* seller = engine::FindFirst<nestwild::park::EggSeller>(GetEngine());
    ASSERT_NE(seller, nullptr);
    // The child is taken by position and its name asserted next, so a reordered button fails here
    // instead of testing the wrong object.
    const engine::SceneObject& greyed = seller->Owner().Child(1);
    ASSERT_EQ(greyed.Name(), "InactiveButton");
    EXPECT_FALSE(greyed.ActiveSelf()) << "an egg to sell";
    const int coins = Coins();
    // Press and release each get a frame of their own, so the scene can see the pointer down
    // before it goes up.
    auto tap = [&] {
        Scripted().PressPointer(890.0f, 1650.0f);
        RunFrames(1);
        Scripted().ReleasePointer();
        RunFrames(1);
    };
    tap();
    EXPECT_EQ(Coins(), coins + 150);
    EXPECT_EQ(PinkEggs(), 0);
    EXPECT_TRUE(greyed.ActiveSelf());
    tap();
    EXPECT_EQ(Coins(), coins + 150) << "nothing left to sell";
}

} // namespace
} // namespace park::testing
