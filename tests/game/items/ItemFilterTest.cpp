/*
 * Checks which items a filter passes, given three lists of prototype properties: ones the item
 * must contain, ones it must match and ones it must not have. MakeFilter loads the prototypes and
 * the filter in one scene, because the filter's lists refer to the prototypes by id. Passing then
 * runs a fixed set of six items through the filter and returns the names of those that get
 * through. Besides the table of cases, one test replaces the compare list on a live filter.
 */
#include "items/ItemFilter.h"

#include "items/EggProperty.h"
#include "items/ItemsFixture.h"
#include "items/MoneyProperty.h"
#include "items/ResourceTypeProperty.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using nestwild::items::EggProperty;
using nestwild::items::Item;
using nestwild::items::ItemFilter;
using nestwild::items::ItemProperty;
using nestwild::items::MoneyProperty;
using nestwild::items::ResourceTypeProperty;

namespace items::testing {
namespace {

using ::testing::ElementsAreArray;

// Prototypes as scenes place them: property components on objects of their own.
constexpr const char* Prototypes = R"({"name": "Prototypes", "children": [
    {"name": "Meat", "id": "meat", "components": [{"type": "ResourceTypeProperty", "_type": "MEAT"}]},
    {"name": "Grass", "id": "grass", "components": [{"type": "ResourceTypeProperty", "_type": "GRASS"}]},
    {"name": "Money5", "id": "money5", "components": [{"type": "MoneyProperty", "Cost": 5}]},
    {"name": "Egg", "id": "egg", "components": [{"type": "EggProperty", "_type": "RED"}]}]})";

class ItemFilterTest : public ItemsFixture {
protected:
    // `lists` holds JSON members without a leading comma; an empty string leaves the filter
    // without any lists. The prototypes are the first root and are kept for Prototype() to search.
    ItemFilter& MakeFilter(const std::string& lists) {
        const auto roots = Load(std::string(R"({"objects": [)") + Prototypes +
                                R"(, {"name": "Filter", "components": [{"type": "ItemFilter")" +
                                (lists.empty() ? "" : ", " + lists) + "}]}]}");
        prototypes = roots.at(0);
        return Find<ItemFilter>(roots, "Filter");
    }

    // Every kind of item, named: the ones the filter passes, in this order.
    std::vector<std::string> Passing(const ItemFilter& filter) {
        // The items are made on the first call and reused, so a test can change the filter and
        // call this again for the same six items.
        if (items.empty()) {
            items = {&Named("meat", "Items/MeatItem"),    &Named("grass", "Items/GrassItem"),
                     &Named("money5", "Items/MoneyItem"), &Named("money7", "Items/MoneyItem"),
                     &Named("egg", "Eggs/RedEgg"),        &Named("blueEgg", "Eggs/BlueEgg")};
            // Indices 2 and 3 are the two money items, so the list above cannot be reordered
            // without changing these. They come from the same path and differ only in cost: 5, as
            // in the prototype, and 7.
            items[2]->GetProperty<MoneyProperty>()->Cost = 5;
            items[3]->GetProperty<MoneyProperty>()->Cost = 7;
        }
        std::vector<std::string> passing;
        for (const Item* item : items) {
            if (filter.IsPass(*item)) {
                passing.push_back(item->Owner().Name());
            }
        }
        return passing;
    }

    Item& Named(const std::string& name, const std::string& path) {
        Item& item = MakeItem(path);
        // The result is reported by owner name, so the two items made from one path need different
        // names.
        Rename(item, name);
        return item;
    }

    // Looks among the direct children of the prototypes root by object name, "Meat" and not the id
    // "meat". T must be the component that object carries, since the result of Get is
    // dereferenced. An unknown name throws, which fails the test with the name in the message.
    template <class T> T& Prototype(const std::string& name) {
        for (int i = 0; i < prototypes->ChildCount(); ++i) {
            if (prototypes->Child(i).Name() == name) {
                return *prototypes->Child(i).Get<T>();
            }
        }
        throw std::runtime_error("no prototype " + name);
    }

    engine::SceneObject* prototypes = nullptr;
    std::vector<Item*> items;
};

struct FilterCase {
    std::string name;
    std::string lists;
    std::vector<std::string> passing;
};

class ItemFilterCaseTest : public ItemFilterTest, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(ItemFilterCaseTest, PassesTheItemsItSelects) {
    EXPECT_THAT(Passing(MakeFilter(GetParam().lists)), ElementsAreArray(GetParam().passing));
}

// Containing and excluding go by the kind of property: the meat prototype lets grass through, and
// the money prototype of cost 5 also shuts out the item of cost 7. Comparing looks at the value:
// meat passes only meat, while money of cost 5 passes the item with the other cost. In
// "AllThreeTogether" the containing list leaves meat and grass, the compare list leaves grass, and
// the excluded egg takes nothing more away.
INSTANTIATE_TEST_SUITE_P(
    Cases, ItemFilterCaseTest,
    ::testing::Values(
        FilterCase{"EmptyListsPassEverything", "", {"meat", "grass", "money5", "money7", "egg", "blueEgg"}},
        FilterCase{"CompareMeat", R"("_compareProps": ["#meat/ResourceTypeProperty"])", {"meat"}},
        FilterCase{"ContainingAResourceTypeIsAnyResource",
                   R"("_containingProps": ["#meat/ResourceTypeProperty"])",
                   {"meat", "grass"}},
        FilterCase{
            "ContainingMoneyIgnoresCost", R"("_containingProps": ["#money5/MoneyProperty"])", {"money5", "money7"}},
        FilterCase{"CompareMoneyPassesOtherCosts", R"("_compareProps": ["#money5/MoneyProperty"])", {"money7"}},
        FilterCase{
            "ExcludingMoney", R"("_excludingProps": ["#money5/MoneyProperty"])", {"meat", "grass", "egg", "blueEgg"}},
        FilterCase{"CompareEggOfOneKind", R"("_compareProps": ["#egg/EggProperty"])", {"egg"}},
        FilterCase{
            "AllThreeTogether",
            R"("_containingProps": ["#meat/ResourceTypeProperty"], "_compareProps": ["#grass/ResourceTypeProperty"],
                      "_excludingProps": ["#egg/EggProperty"])",
            {"grass"}},
        FilterCase{"EveryComparedPropertyMustMatch",
                   R"("_compareProps": ["#meat/ResourceTypeProperty", "#grass/ResourceTypeProperty"])",
                   {}},
        FilterCase{"NullEntriesAreSkipped", R"("_compareProps": [null, "#meat/ResourceTypeProperty"])", {"meat"}}),
    [](const auto& info) { return info.param.name; });

TEST_F(ItemFilterTest, ChangeComparePropsRetargetsTheFilter) {
    ItemFilter& filter = MakeFilter(R"("_compareProps": ["#meat/ResourceTypeProperty"])");
    EXPECT_THAT(Passing(filter), ElementsAreArray({"meat"}));

    filter.ChangeCompareProps(Prototype<ResourceTypeProperty>("Grass"));
    EXPECT_THAT(Passing(filter), ElementsAreArray({"grass"}));
    // A count of 1 shows that the single property replaced the old list; added to it, meat and
    // grass together would pass nothing.
    EXPECT_EQ(filter.CompareProps().size(), 1u);

    filter.ChangeCompareProps(ItemFilter::PropertyList{engine::Ref<ItemProperty>(Prototype<EggProperty>("Egg")),
                                                       engine::Ref<ItemProperty>(Prototype<MoneyProperty>("Money5"))});
    EXPECT_EQ(filter.CompareProps().size(), 2u);
    // None of the six items carries both an egg and a money property, so nothing passes. The
    // vector type is spelled out because a bare {} gives the matcher no element type to deduce.
    EXPECT_THAT(Passing(filter), ElementsAreArray(std::vector<std::string>{}));

    // An empty list puts no condition on items, so all six pass, as with a filter loaded without
    // lists.
    filter.ChangeCompareProps(ItemFilter::PropertyList{});
    EXPECT_EQ(Passing(filter).size(), 6u);
}

} // namespace
} // namespace items::testing
