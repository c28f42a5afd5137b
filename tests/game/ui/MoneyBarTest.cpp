#include "ui/MoneyBar.h"

#include "support/GameFixture.h"
#include "support/SavedGameVariables.h"

#include "engine/base/NumberFormat.h"
#include "engine/core/Objects.h"
#include "engine/ui/Label.h"

#include <gtest/gtest.h>

#include <memory>

using nestwild::services::IGameVariables;

namespace {

class MoneyBarTest : public game::testing::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        engine::NumberFormat::SetCulture("en-US");
        Preferences().SetInt("CoinsCount", 950);
        variables = &game::testing::RegisterSavedGameVariables(GetEngine());
        Load(R"({"objects": [{"name": "Coins", "id": "coins", "components": [
            {"type": "Label", "text": "placeholder"},
            {"type": "MoneyBar", "_text": "#coins/Label"}]}]})");
        label = engine::FindFirst<engine::Label>(GetEngine());
    }

    IGameVariables* variables = nullptr;
    engine::Label* label = nullptr;
};

// The stored count shows from creation on, in its short form once it reaches a
// thousand, and every change shows in the same call, up and down.
TEST_F(MoneyBarTest, ShowsTheCoinCountAtOnceAndOnEveryChange) {
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Text(), "950");
    variables->AddCoins(300);
    EXPECT_EQ(label->Text(), "1.3k");
    ASSERT_TRUE(variables->TrySpendCoins(1250));
    EXPECT_EQ(label->Text(), "0");
    EXPECT_FALSE(variables->TrySpendCoins(1));
    EXPECT_EQ(label->Text(), "0");
}

} // namespace
