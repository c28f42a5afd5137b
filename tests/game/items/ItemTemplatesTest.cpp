/*
 * Builds an item from each listed template and compares it with a row of expectations. MakeItem
 * creates the item from its path, then the test looks at the size, the property, the model's shape
 * and, for eggs that offer themselves, the giver and its trigger volume.
 */
#include "items/EggProperty.h"
#include "items/ItemsFixture.h"
#include "items/MoneyProperty.h"
#include "items/ResourceTypeProperty.h"
#include "items/SoloItemGiver.h"

#include "engine/physics/Collider.h"
#include "engine/render/Shape.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using nestwild::items::EggProperty;
using nestwild::items::Item;
using nestwild::items::ItemProperty;
using nestwild::items::MoneyProperty;
using nestwild::items::ResourceType;
using nestwild::items::ResourceTypeProperty;
using nestwild::items::SoloItemGiver;

namespace items::testing {
namespace {

// An empty resource or egg, or a false money, skips the check for that kind. A false soloGiver is
// stricter: it demands that the item has no giver.
struct TemplateCase {
    std::string path;
    std::optional<ResourceType> resource;
    std::optional<EggProperty::DinoType> egg;
    bool money;
    engine::ShapePrimitive model;
    bool soloGiver;
};

class ItemTemplatesTest : public ItemsFixture, public ::testing::WithParamInterface<TemplateCase> {};

// Every template the game makes items from builds, with its item, its one
// property, a height for the stacks and a visible model.
TEST_P(ItemTemplatesTest, BuildsAnItemOfItsKindWithAModel) {
    const TemplateCase& c = GetParam();
    Item& item = MakeItem(c.path, engine::Vector3(2.0f, 0.0f, 0.0f));
    EXPECT_GT(item.Size(), 0.0f);
    // Asking for the base class counts properties of every derived kind. Exactly one here,
    // together with the kind found below, rules out a second kind that the skipped checks would
    // miss.
    EXPECT_EQ(item.Owner().GetAll<ItemProperty>().size(), 1u);
    if (c.resource) {
        // ASSERT and not EXPECT, because the next line reads through the pointer.
        ASSERT_NE(item.GetProperty<ResourceTypeProperty>(), nullptr);
        EXPECT_EQ(item.GetProperty<ResourceTypeProperty>()->Type(), *c.resource);
    }
    if (c.egg) {
        ASSERT_NE(item.GetProperty<EggProperty>(), nullptr);
        EXPECT_EQ(item.GetProperty<EggProperty>()->Type(), *c.egg);
    }
    if (c.money) {
        ASSERT_NE(item.GetProperty<MoneyProperty>(), nullptr);
        EXPECT_EQ(item.GetProperty<MoneyProperty>()->Cost, 0);
    }
    const auto* shape = item.Owner().GetInChildren<engine::Shape>();
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->Primitive(), c.model);

    auto* giver = item.Owner().Get<SoloItemGiver>();
    // EXPECT lets the test go on after a mismatch, so the null check that follows is still needed.
    EXPECT_EQ(giver != nullptr, c.soloGiver);
    if (giver != nullptr) {
        // The egg offers itself, and a take area can notice it by its volume.
        EXPECT_TRUE(giver->HasItem(item));
        EXPECT_FALSE(giver->IsTaken());
        const auto* volume = item.Owner().Get<engine::Collider>();
        ASSERT_NE(volume, nullptr);
        EXPECT_TRUE(volume->IsTrigger());
    }
}

using enum ResourceType;
using Dino = EggProperty::DinoType;
using Primitive = engine::ShapePrimitive;

// Builds the path from the colour: "DarkBlue" with solo set gives "Eggs/DarkBlueEggSoloGiver",
// without it "Eggs/DarkBlueEgg". An egg is expected to show a sphere either way.
TemplateCase Egg(const std::string& colour, Dino type, bool solo) {
    return {"Eggs/" + colour + (solo ? "EggSoloGiver" : "Egg"), std::nullopt, type, false, Primitive::SPHERE, solo};
}

// Each of the six colours appears twice, once plain and once as a solo giver. ResourceItem and
// BoxItem are separate templates held to the same expectations.
INSTANTIATE_TEST_SUITE_P(
    All, ItemTemplatesTest,
    ::testing::Values(TemplateCase{"Items/ResourceItem", BOX, std::nullopt, false, Primitive::BOX, false},
                      TemplateCase{"Items/BoxItem", BOX, std::nullopt, false, Primitive::BOX, false},
                      TemplateCase{"Items/MeatItem", MEAT, std::nullopt, false, Primitive::SPHERE, false},
                      TemplateCase{"Items/GrassItem", GRASS, std::nullopt, false, Primitive::CONE, false},
                      TemplateCase{"Items/MoneyItem", std::nullopt, std::nullopt, true, Primitive::CYLINDER, false},
                      Egg("Pink", Dino::PINK, false), Egg("Blue", Dino::BLUE, false),
                      Egg("Yellow", Dino::YELLOW, false), Egg("DarkBlue", Dino::DARK_BLUE, false),
                      Egg("Green", Dino::GREEN, false), Egg("Red", Dino::RED, false), Egg("Pink", Dino::PINK, true),
                      Egg("Blue", Dino::BLUE, true), Egg("Yellow", Dino::YELLOW, true),
                      Egg("DarkBlue", Dino::DARK_BLUE, true), Egg("Green", Dino::GREEN, true),
                      Egg("Red", Dino::RED, true)),
    [](const auto& info) {
        // A test name may not contain a slash, so "Items/BoxItem" becomes "ItemsBoxItem".
        std::string name = info.param.path;
        std::erase(name, '/');
        return name;
    });

} // namespace
} // namespace items::testing
