/*
 * Covers three components that make items on request: resources and money are registered with a
 * collection passed in, while eggs are only placed in the scene and handed back. All three sit on
 * one Maker object, and a three-slot Pile receives what they make. Hardly any frames matter here:
 * the tests look at the state right after each call, while registered items are still on their
 * way.
 */
#include "items/EggProperty.h"
#include "items/ItemServices.h"
#include "items/ManualEggCreator.h"
#include "items/ManualMoneyCreator.h"
#include "items/ManualResourceCreator.h"
#include "items/MoneyProperty.h"
#include "items/ResourceTypeProperty.h"
#include "items/SoloItemGiver.h"

#include "engine/core/Objects.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

using nestwild::items::EggProperty;
using nestwild::items::Item;
using nestwild::items::ItemsCollection;
using nestwild::items::ManualEggCreator;
using nestwild::items::ManualMoneyCreator;
using nestwild::items::ManualResourceCreator;
using nestwild::items::MoneyProperty;
using nestwild::items::ResourceType;
using nestwild::items::ResourceTypeProperty;
using nestwild::items::SoloItemGiver;

namespace items::testing {
namespace {

class ManualCreatorsTest : public ItemServices {
protected:
    // The roots come back in the order of the scene text, so index 0 is Maker and index 1 is Pile;
    // reordering the objects breaks these lookups.
    void SetUp() override {
        ItemServices::SetUp();
        const auto roots = Load(R"({"objects": [
            {"name": "Maker", "position": [3, 0, 1], "components": [
                {"type": "ManualResourceCreator", "_defaultType": "GRASS"},
                {"type": "ManualMoneyCreator", "_cost": 4},
                {"type": "ManualEggCreator", "_defaultType": "YELLOW"}]},
            {"name": "Pile", "components": [{"type": "ItemsCollection", "_size": 3}]}]})");
        resources = roots.at(0)->Get<ManualResourceCreator>();
        money = roots.at(0)->Get<ManualMoneyCreator>();
        eggs = roots.at(0)->Get<ManualEggCreator>();
        pile = roots.at(1)->Get<ItemsCollection>();
    }

    // Must equal Maker's position in the scene text above, since the tests compare spawn positions
    // with it.
    const engine::Vector3 makerAt{3.0f, 0.0f, 1.0f};
    ManualResourceCreator* resources = nullptr;
    ManualMoneyCreator* money = nullptr;
    ManualEggCreator* eggs = nullptr;
    ItemsCollection* pile = nullptr;
};

// Meat is asked for first and box second, yet the box is listed first, which shows that each new
// item goes in at the head. No frame runs in between, so both still stand at the maker and count
// as registered only.
TEST_F(ManualCreatorsTest, ResourceItemsAreRegisteredAtTheHeadAndFlyIn) {
    resources->SpawnItem(*pile, ResourceType::MEAT);
    resources->SpawnItem(*pile, ResourceType::BOX);
    ASSERT_EQ(pile->Count(), 2);
    EXPECT_EQ(pile->RegisteredCount(), 2);
    EXPECT_THAT(Names(*pile), ::testing::ElementsAre("BoxItem", "MeatItem"));
    for (const engine::Ref<Item>& item : pile->GetEnumerator(false)) {
        EXPECT_EQ(item->Transform().Position(), makerAt);
    }
    // Asking for other types leaves the authored default alone.
    EXPECT_EQ(resources->GetResourceType(), ResourceType::GRASS);
}

// The last argument picks the default type over the one passed: with true, MEAT is ignored and
// GRASS is made. The number made follows the free room, three for Pile and two for Other.
TEST_F(ManualCreatorsTest, SpawnAllFillsWithTheAskedOrTheDefaultType) {
    resources->SpawnAllItems(*pile, ResourceType::MEAT, false);
    EXPECT_THAT(Names(*pile), ::testing::ElementsAre("MeatItem", "MeatItem", "MeatItem"));

    ItemsCollection& other = MakeCollection(2, "Other");
    resources->SpawnAllItems(other, ResourceType::MEAT, true);
    EXPECT_THAT(Names(other), ::testing::ElementsAre("GrassItem", "GrassItem"));
}

TEST_F(ManualCreatorsTest, AFullCollectionLeavesTheNewItemWhereItWasMade) {
    resources->SpawnAllItems(*pile, ResourceType::MEAT, false);
    resources->SpawnItem(*pile, ResourceType::BOX);
    EXPECT_EQ(pile->Count(), 3);
    // The extra box belongs to no collection, so it has to be looked for across the whole engine.
    const auto boxes = engine::FindAll<ResourceTypeProperty>(GetEngine());
    int strays = 0;
    for (const ResourceTypeProperty* property : boxes) {
        // Counts a property only if its object also carries an Item, as the Contains check needs
        // one to dereference.
        if (property->Type() == ResourceType::BOX && property->Owner().Get<Item>() != nullptr) {
            ++strays;
            EXPECT_FALSE(pile->Contains(*property->Owner().Get<Item>()));
        }
    }
    EXPECT_EQ(strays, 1);
}

TEST_F(ManualCreatorsTest, MoneyIsWorthTheAskedOrTheAuthoredCost) {
    const engine::Vector3 at(1.0f, 1.0f, 1.0f);
    // The first overload takes the cost from the caller, 7; the second falls back on the authored
    // `_cost` of 4.
    money->SpawnMoney(*pile, 7, at);
    money->SpawnMoney(*pile, at);
    ASSERT_EQ(pile->Count(), 2);
    // A forward enumeration begins at the head and a backward one at the tail, so these are the
    // newest and the oldest item.
    Item* head = pile->GetEnumerator(false).begin()->Get();
    Item* tail = pile->GetEnumerator(true).begin()->Get();
    EXPECT_EQ(head->GetProperty<MoneyProperty>()->Cost, 4) << "registered at the head";
    EXPECT_EQ(tail->GetProperty<MoneyProperty>()->Cost, 7);
    EXPECT_EQ(tail->Transform().Position(), at);
    EXPECT_EQ(pile->RegisteredCount(), 2);
}

TEST_F(ManualCreatorsTest, EggsAreMadeByKindAndRegisteredNowhere) {
    // True asks for the egg with a SoloItemGiver. Without a position the egg appears at the maker;
    // the overload used below takes one.
    engine::Transform* solo = eggs->SpawnItem(EggProperty::DinoType::RED, true);
    ASSERT_NE(solo, nullptr);
    EXPECT_EQ(solo->Owner().Name(), "RedEggSoloGiver");
    EXPECT_EQ(solo->Position(), makerAt);
    EXPECT_NE(solo->Owner().Get<SoloItemGiver>(), nullptr);

    const engine::Vector3 at(-2.0f, 0.0f, 4.0f);
    engine::Transform* plain = eggs->SpawnItem(at, EggProperty::DinoType::DARK_BLUE, false);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->Owner().Name(), "DarkBlueEgg");
    EXPECT_EQ(plain->Owner().Get<Item>()->GetProperty<EggProperty>()->Type(), EggProperty::DinoType::DARK_BLUE);
    EXPECT_EQ(plain->Position(), at);
    EXPECT_EQ(plain->Owner().Get<SoloItemGiver>(), nullptr);

    EXPECT_EQ(pile->Count(), 0);
    EXPECT_EQ(eggs->GetResourceType(), EggProperty::DinoType::YELLOW);
}

} // namespace
} // namespace items::testing
