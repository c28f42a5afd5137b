#include "park/EggSeller.h"

#include "park/EggStorage.h"
#include "park/ParkScene.h"

#include "engine/core/SceneObject.h"

#include <gtest/gtest.h>

#include <string>

using nestwild::park::EggSeller;
using nestwild::park::EggStorage;

namespace park::testing {
namespace {

class EggSellerTest : public ParkScene {
protected:
    void LoadSeller(int pinkEggs, const std::string& sellerFields = "") {
        const auto roots = Load(R"({"objects": [
            {"name": "HeroEggs", "id": "eggs", "components": [
                {"type": "EggStorage", "_eggs": [{"type": "PINK", "count": )" +
                                std::to_string(pinkEggs) + R"(}]}]},
            {"name": "Seller", "id": "seller", "components": [
                {"type": "EggSeller", "_eggStorage": "#eggs/EggStorage", "_inactiveButton": "#greyed")" +
                                sellerFields + R"(}],
             "children": [{"name": "Greyed", "id": "greyed"}]}]})");
        storage = roots.at(0)->Get<EggStorage>();
        seller = roots.at(1)->Get<EggSeller>();
        greyed = &roots.at(1)->Child(0);
        RunFrames(1);
    }

    EggStorage* storage = nullptr;
    EggSeller* seller = nullptr;
    engine::SceneObject* greyed = nullptr;
};

TEST_F(EggSellerTest, AnEggSellsForItsPriceAndTheLastOneGreysTheButton) {
    LoadSeller(2);
    const int coins = Variables().CoinsCount();
    EXPECT_FALSE(greyed->ActiveSelf());
    seller->SellEgg();
    EXPECT_EQ(Variables().CoinsCount(), coins + 150);
    EXPECT_FALSE(greyed->ActiveSelf());
    seller->SellEgg();
    EXPECT_EQ(Variables().CoinsCount(), coins + 300);
    EXPECT_TRUE(greyed->ActiveSelf());
    seller->SellEgg();
    EXPECT_EQ(Variables().CoinsCount(), coins + 300) << "nothing left to sell";

    // An egg coming in lifts the grey off again.
    storage->AddEggType(nestwild::items::EggProperty::DinoType::RED);
    EXPECT_FALSE(greyed->ActiveSelf());
}

TEST_F(EggSellerTest, AnEmptyStorageShowsTheInactiveButtonFromTheStart) {
    LoadSeller(0, R"(, "_sellPrice": 40)");
    EXPECT_TRUE(greyed->ActiveSelf());
    const int coins = Variables().CoinsCount();
    seller->SellEgg();
    EXPECT_EQ(Variables().CoinsCount(), coins);
    storage->AddEggType(nestwild::items::EggProperty::DinoType::PINK);
    seller->SellEgg();
    EXPECT_EQ(Variables().CoinsCount(), coins + 40);
}

} // namespace
} // namespace park::testing
