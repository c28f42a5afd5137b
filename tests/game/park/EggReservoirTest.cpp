#include "park/EggReservoir.h"

#include "items/EggProperty.h"
#include "park/ParkScene.h"

#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <vector>

using nestwild::items::EggProperty;
using nestwild::park::EggReservoir;

namespace park::testing {
namespace {

class EggReservoirTest : public ParkScene {
protected:
    void SetUp() override {
        ParkScene::SetUp();
        root = Load(R"({"objects": [)" + DinoPlaceEntry("dino") + "]}").at(0);
        nest = root->Get<EggReservoir>();
        nest->Type = EggProperty::DinoType::RED;
        RunFrames(1);
    }

    int EggsLying() const {
        return root->Child(5).GetTransform().ChildCount() + root->Child(6).GetTransform().ChildCount();
    }

    engine::SceneObject* root = nullptr;
    EggReservoir* nest = nullptr;
};

TEST_F(EggReservoirTest, EveryEggInTheNestIsCountedAndAFullNestMakesNoMore) {
    nest->AddEgg();
    EXPECT_EQ(nest->GetEggsCount(), 1);
    EXPECT_FALSE(nest->IsFull());
    nest->AddEgg();
    nest->AddEgg();
    EXPECT_EQ(nest->GetEggsCount(), 2);
    EXPECT_TRUE(nest->IsFull());
    EXPECT_EQ(EggsLying(), 2) << "one egg per place, none beyond the count";

    const engine::Transform& place = root->Child(5).GetTransform();
    ASSERT_EQ(place.ChildCount(), 1);
    const engine::Transform& egg = place.GetChild(0);
    EXPECT_EQ(egg.Position(), place.Position());
    const auto* kind = egg.Owner().Get<EggProperty>();
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(kind->Type(), EggProperty::DinoType::RED);
}

TEST_F(EggReservoirTest, AnEggTakenOutLeavesTheNestAndIsNeverHandedOutAgain) {
    EXPECT_EQ(nest->GetEgg(), nullptr) << "an empty nest";
    nest->AddEgg();
    nest->AddEgg();
    std::vector<engine::Transform*> taken{nest->GetEgg(), nest->GetEgg()};
    ASSERT_NE(taken[0], nullptr);
    ASSERT_NE(taken[1], nullptr);
    EXPECT_NE(taken[0], taken[1]);
    for (const engine::Transform* egg : taken) {
        EXPECT_EQ(egg->Parent(), nullptr);
    }
    EXPECT_EQ(nest->GetEggsCount(), 0);
    EXPECT_EQ(EggsLying(), 0);
    EXPECT_EQ(nest->GetEgg(), nullptr);

    // Room again: the next egg goes into the first empty place.
    nest->AddEgg();
    EXPECT_EQ(root->Child(5).GetTransform().ChildCount(), 1);
}

} // namespace
} // namespace park::testing
