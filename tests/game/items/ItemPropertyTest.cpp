/*
 * Checks the two comparisons a property offers: Compare, which looks at class and value, and
 * CompareType, which looks at the class alone. Each Compare case builds a fresh prototype and a
 * fresh item property and calls Compare on the prototype.
 */
#include "items/EggProperty.h"
#include "items/MoneyProperty.h"
#include "items/ResourceTypeProperty.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

using nestwild::items::EggProperty;
using nestwild::items::ItemProperty;
using nestwild::items::MoneyProperty;
using nestwild::items::ResourceType;
using nestwild::items::ResourceTypeProperty;

namespace {

// Properties compared as plain objects: Compare is called on the filter's
// prototype with the item's property as argument.
struct CompareCase {
    std::string name;
    // Factories instead of finished objects: a unique_ptr member would make the case impossible to
    // copy, and GoogleTest copies its parameters.
    std::function<std::unique_ptr<ItemProperty>()> prototype;
    std::function<std::unique_ptr<ItemProperty>()> itemProperty;
    bool matches;
};

std::unique_ptr<ItemProperty> Money(int cost) {
    auto money = std::make_unique<MoneyProperty>();
    money->Cost = cost;
    return money;
}
std::unique_ptr<ItemProperty> Resource(ResourceType type) {
    return std::make_unique<ResourceTypeProperty>(type);
}
std::unique_ptr<ItemProperty> Egg(EggProperty::DinoType type) {
    return std::make_unique<EggProperty>(type);
}

class ItemPropertyCompareTest : public ::testing::TestWithParam<CompareCase> {};

TEST_P(ItemPropertyCompareTest, Compare) {
    const CompareCase& c = GetParam();
    const auto prototype = c.prototype();
    const auto property = c.itemProperty();
    EXPECT_EQ(prototype->Compare(*property), c.matches);
}

using enum ResourceType;
using Dino = EggProperty::DinoType;

// The mixed pairs guard the money rule. A property of another class has no equal cost either, yet
// it must give false, so the class has to be settled before the cost is looked at. Money of 5
// against 6 matches, and 5 against 5 does not.
INSTANTIATE_TEST_SUITE_P(
    Cases, ItemPropertyCompareTest,
    ::testing::Values(
        // Money matches on an unequal cost: the other kinds match on equal values.
        CompareCase{"MoneyOtherCost", [] { return Money(5); }, [] { return Money(6); }, true},
        CompareCase{"MoneySameCost", [] { return Money(5); }, [] { return Money(5); }, false},
        CompareCase{"MoneyAgainstResource", [] { return Money(5); }, [] { return Resource(MEAT); }, false},
        CompareCase{"MeatAgainstMeat", [] { return Resource(MEAT); }, [] { return Resource(MEAT); }, true},
        CompareCase{"MeatAgainstGrass", [] { return Resource(MEAT); }, [] { return Resource(GRASS); }, false},
        CompareCase{"ResourceAgainstMoney", [] { return Resource(BOX); }, [] { return Money(0); }, false},
        CompareCase{"EggSameKind", [] { return Egg(Dino::DARK_BLUE); }, [] { return Egg(Dino::DARK_BLUE); }, true},
        CompareCase{"EggOtherKind", [] { return Egg(Dino::DARK_BLUE); }, [] { return Egg(Dino::BLUE); }, false},
        CompareCase{"EggAgainstResource", [] { return Egg(Dino::PINK); }, [] { return Resource(BOX); }, false}),
    [](const auto& info) { return info.param.name; });

// MEAT and GRASS pass here although Compare refuses the same pair. The mixed pair is asked in both
// directions, since either side may be the prototype.
TEST(ItemPropertyTest, CompareTypeIsExactClass) {
    const MoneyProperty money;
    const ResourceTypeProperty meat(MEAT);
    const ResourceTypeProperty grass(GRASS);
    EXPECT_TRUE(meat.CompareType(grass));
    EXPECT_FALSE(meat.CompareType(money));
    EXPECT_FALSE(money.CompareType(meat));
}

} // namespace
