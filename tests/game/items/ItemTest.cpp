/*
 * Checks how an Item answers for its own object: which property classes it reports, which
 * transform it hands out and what Dispose takes down. Items come from templates through MakeItem,
 * or from inline JSON where a test needs a layout that mixes properties.
 */
#include "items/EggProperty.h"
#include "items/ItemProperty.h"
#include "items/ItemsFixture.h"
#include "items/MoneyProperty.h"
#include "items/ResourceTypeProperty.h"

#include <gtest/gtest.h>

#include <string>

using nestwild::items::EggProperty;
using nestwild::items::Item;
using nestwild::items::ItemProperty;
using nestwild::items::MoneyProperty;
using nestwild::items::ResourceType;
using nestwild::items::ResourceTypeProperty;

namespace items::testing {
namespace {

class ItemTest : public ItemsFixture {};

// The flags state presence and absence alike, so a false one fails if the template carries that
// property.
struct KindCase {
    std::string path;
    bool money;
    bool resource;
    bool egg;
};

class ItemKindTest : public ItemTest, public ::testing::WithParamInterface<KindCase> {};

// An item's kind is its set of property classes, looked up by exact class.
TEST_P(ItemKindTest, HasExactlyTheTemplatesPropertyClasses) {
    const KindCase& c = GetParam();
    Item& item = MakeItem(c.path);
    EXPECT_EQ(item.HasProperty<MoneyProperty>(), c.money);
    EXPECT_EQ(item.HasProperty<ResourceTypeProperty>(), c.resource);
    EXPECT_EQ(item.HasProperty<EggProperty>(), c.egg);
    // The pointer lookup must agree with HasProperty: null exactly when the class is missing.
    EXPECT_EQ(item.GetProperty<MoneyProperty>() != nullptr, c.money);
    // The base class is never a key.
    EXPECT_FALSE(item.HasProperty<ItemProperty>());
    // The lookup by runtime type follows the same rule, so asking for the base class finds nothing
    // even though the item has a property derived from it.
    EXPECT_EQ(item.GetProperty(typeid(ItemProperty)), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Templates, ItemKindTest,
                         ::testing::Values(KindCase{"Items/MoneyItem", true, false, false},
                                           KindCase{"Items/MeatItem", false, true, false},
                                           KindCase{"Eggs/BlueEgg", false, false, true},
                                           KindCase{"Eggs/BlueEggSoloGiver", false, false, true}));

// The money property sits on the child and the resource property on the item's own object. Only
// the second may be reported, so a search that went down into children would fail here.
TEST_F(ItemTest, PropertiesOfChildObjectsAreNotTheItems) {
    const auto roots = Load(R"({"objects": [{"name": "Odd", "components": [{"type": "Item", "_size": 0.5},
        {"type": "ResourceTypeProperty", "_type": "GRASS"}],
        "children": [{"name": "Model", "components": [{"type": "MoneyProperty", "Cost": 3}]}]}]})");
    const Item& item = Find<Item>(roots, "Odd");
    EXPECT_FLOAT_EQ(item.Size(), 0.5f);
    ASSERT_TRUE(item.HasProperty<ResourceTypeProperty>());
    EXPECT_EQ(item.GetProperty<ResourceTypeProperty>()->Type(), ResourceType::GRASS);
    EXPECT_FALSE(item.HasProperty<MoneyProperty>());
}

// Addresses are compared, not values, so a copy of the transform would fail.
TEST_F(ItemTest, TransformIsTheObjectsOwnAndStaysTheSame) {
    Item& item = MakeItem("Items/BoxItem", engine::Vector3(1.0f, 2.0f, 3.0f));
    engine::Transform& first = item.Transform();
    EXPECT_EQ(&first, &item.Owner().GetTransform());
    EXPECT_EQ(&item.Transform(), &first);
    EXPECT_EQ(first.Position(), engine::Vector3(1.0f, 2.0f, 3.0f));
}

TEST_F(ItemTest, DisposeDestroysTheWholeObject) {
    Item& item = MakeItem("Items/GrassItem");
    // The refs are taken before Dispose because the item must not be touched once it is destroyed.
    // They are read after a frame has run, when the destruction has taken effect.
    engine::Ref<engine::SceneObject> object(item.Owner());
    engine::Ref<ResourceTypeProperty> property(item.GetProperty<ResourceTypeProperty>());
    item.Dispose();
    RunFrames(1);
    EXPECT_FALSE(object.Alive());
    EXPECT_FALSE(property.Alive());
}

} // namespace
} // namespace items::testing
