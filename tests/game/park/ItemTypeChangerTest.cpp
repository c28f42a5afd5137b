/*
 * Checks that a changer points an item filter at one of its available foods, picked at random, and
 * leaves the filter alone when it has none. Each test loads a small scene in which the filter
 * starts out asking for a box, so a replaced request can be told from an untouched one.
 */
#include "park/ItemTypeChanger.h"

#include "items/ItemFilter.h"
#include "items/ResourceTypeProperty.h"
#include "park/ParkScene.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using nestwild::items::ItemFilter;
using nestwild::items::ResourceType;
using nestwild::items::ResourceTypeProperty;
using nestwild::park::ItemTypeChanger;

namespace park::testing {
namespace {

class ItemTypeChangerTest : public ParkScene {
protected:
    // The props text is pasted between the brackets of "_availableProps", so it must be a
    // comma-separated run of quoted references; an empty text gives an empty array.
    ItemTypeChanger& LoadChanger(const std::string& props) {
        const auto roots = Load(R"({"objects": [
            {"name": "Meat", "id": "meat", "components": [{"type": "ResourceTypeProperty", "_type": "MEAT"}]},
            {"name": "Grass", "id": "grass", "components": [{"type": "ResourceTypeProperty", "_type": "GRASS"}]},
            {"name": "Box", "id": "box", "components": [{"type": "ResourceTypeProperty", "_type": "BOX"}]},
            {"name": "Wish", "id": "wish", "components": [
                {"type": "ItemFilter", "_compareProps": ["#box/ResourceTypeProperty"]},
                {"type": "ItemTypeChanger", "_filter": "#wish/ItemFilter", "_neededTypes": ["MEAT", "GRASS"],
                 "_availableProps": [)" +
                                props + "]}]}]}");
        // "Wish" is the fourth object in the JSON and carries both the filter and the changer.
        filter = roots.at(3)->Get<ItemFilter>();
        return *roots.at(3)->Get<ItemTypeChanger>();
    }

    ItemFilter* filter = nullptr;
};

TEST_F(ItemTypeChangerTest, TheFilterAsksForOneOfTheAvailableFoodsAtRandom) {
    ItemTypeChanger& changer = LoadChanger(R"("#meat/ResourceTypeProperty", "#grass/ResourceTypeProperty")");
    std::set<ResourceType> picked;
    // If both foods are equally likely, the chance that 40 picks miss one of them is 2 × (1/2)^40,
    // about 2 in a million million, so the set check below does not fail by bad luck in practice.
    for (int i = 0; i < 40; ++i) {
        changer.ChangeRequiredItem();
        // Still one entry after each change: the pick replaces the previous request and is not
        // appended to it.
        ASSERT_EQ(filter->CompareProps().size(), 1u);
        const auto* wanted = dynamic_cast<const ResourceTypeProperty*>(filter->CompareProps().front().Get());
        ASSERT_NE(wanted, nullptr);
        EXPECT_EQ(wanted->Type(), changer.GetResourceType());
        picked.insert(changer.GetResourceType());
    }
    EXPECT_EQ(picked, (std::set<ResourceType>{ResourceType::MEAT, ResourceType::GRASS}));
}

TEST_F(ItemTypeChangerTest, WithNothingAvailableTheFilterStaysAsItIs) {
    ItemTypeChanger& changer = LoadChanger("");
    changer.ChangeRequiredItem();
    ASSERT_EQ(filter->CompareProps().size(), 1u);
    // The property is recognised by its owner's name, which shows that the authored reference
    // itself is still there.
    EXPECT_EQ(filter->CompareProps().front()->Owner().Name(), "Box");
}

} // namespace
} // namespace park::testing
