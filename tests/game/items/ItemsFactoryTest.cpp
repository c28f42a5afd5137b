/*
 * Checks the items factory against the real templates: an item can be made at a position or under
 * a parent transform, from a default or a named template, and money carries the cost it is given.
 * A template that can't be found yields null and one logged error instead of an item.
 */
#include "items/ItemServices.h"
#include "items/MoneyProperty.h"
#include "items/ResourceTypeProperty.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using nestwild::items::Item;
using nestwild::items::MoneyProperty;
using nestwild::items::ResourceType;
using nestwild::items::ResourceTypeProperty;

namespace items::testing {
namespace {

using ::testing::SizeIs;

class ItemsFactoryTest : public ItemServices {};

TEST_F(ItemsFactoryTest, MakesEachKindWhereAsked) {
    const engine::Vector3 at(1.0f, 2.0f, 3.0f);

    Item* generic = Factory().CreateResourceItem(at);
    ASSERT_NE(generic, nullptr);
    EXPECT_EQ(generic->Owner().Name(), "ResourceItem");
    EXPECT_EQ(generic->Transform().Position(), at);
    // An item made at a position is a root object, unlike the one made under a holder below.
    EXPECT_EQ(generic->Owner().Parent(), nullptr);

    Item* grass = Factory().CreateResourceItem(at, "Items/GrassItem");
    ASSERT_NE(grass, nullptr);
    EXPECT_EQ(grass->GetProperty<ResourceTypeProperty>()->Type(), ResourceType::GRASS);
    EXPECT_EQ(grass->Transform().Position(), at);

    // The holder stands away from the origin, so the child's place shows the parent was applied: x
    // = 5 from the holder plus nothing from the template gives 5.
    engine::SceneObject& holder = Create("Holder");
    holder.GetTransform().SetPosition(engine::Vector3(5.0f, 0.0f, 0.0f));
    Item* child = Factory().CreateResourceItem(holder.GetTransform(), "Items/BoxItem");
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->Owner().Parent(), &holder);
    EXPECT_EQ(child->Transform().Position(), engine::Vector3(5.0f, 0.0f, 0.0f)) << "the template's own local pose";

    Item* money = Factory().CreateMoneyItem(at, 7);
    ASSERT_NE(money, nullptr);
    EXPECT_EQ(money->GetProperty<MoneyProperty>()->Cost, 7);
    EXPECT_EQ(money->Transform().Position(), at);
}

TEST_F(ItemsFactoryTest, AMissingTemplateGivesNoItemAndAnErrorNamingIt) {
    EXPECT_EQ(Factory().CreateResourceItem(engine::Vector3(0.0f), "Items/NoSuchItem"), nullptr);
    // Takes the logged errors out for inspection; exactly one is expected, and it must name the
    // path.
    const auto errors = TakeErrors();
    ASSERT_THAT(errors, SizeIs(1));
    EXPECT_NE(errors[0].find("Items/NoSuchItem"), std::string::npos) << errors[0];
}

} // namespace
} // namespace items::testing
