/*
 * Parses scenes of a single object whose component carries a price, and checks that a negative
 * price is refused with an error giving the place, component, field and value. Each case supplies
 * the component's JSON and the text expected in the message, and the test wraps the JSON in a
 * scene.
 */
#include "boot/AuthoredPriceCheck.h"

#include "support/GameFixture.h"

#include "engine/data/BuildPlan.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace {

using ::testing::HasSubstr;

struct PriceCase {
    std::string name;
    std::string component;
    // Empty: the scene loads.
    std::string inMessage;

    // GoogleTest finds this by argument-dependent lookup and prints the case name on a failure.
    friend void PrintTo(const PriceCase& c, std::ostream* os) { *os << c.name; }
};

class AuthoredPriceCheckTest : public game::testing::GameFixture, public ::testing::WithParamInterface<PriceCase> {};

TEST_P(AuthoredPriceCheckTest, ANegativePriceFailsTheLoad) {
    const auto parsed = Runtime().Scenes().Parse(
        "scenes/Prices.json", R"({"objects": [{"name": "Seller", "components": [)" + GetParam().component + "]}]}");
    if (GetParam().inMessage.empty()) {
        EXPECT_TRUE(parsed) << parsed.Error().Text();
        return;
    }
    ASSERT_FALSE(parsed);
    EXPECT_THAT(parsed.Error().Text(), HasSubstr("scenes/Prices.json:/objects/0"));
    EXPECT_THAT(parsed.Error().Text(), HasSubstr(GetParam().inMessage));
}

// Zero is the boundary: it loads, while -1 does not. The upgrader's negative price stands second
// in its list, so a check of the first element alone would miss it.
INSTANTIATE_TEST_SUITE_P(
    Prices, AuthoredPriceCheckTest,
    ::testing::Values(PriceCase{"MachinePrice", R"({"type": "MachineActivator", "_cost": -5})",
                                "(MachineActivator): _cost holds -5"},
                      PriceCase{"UpgradePrices", R"({"type": "MachineUpgrader", "_cost": [50, -1]})",
                                "(MachineUpgrader): _cost holds -1"},
                      PriceCase{"PanelPrices", R"({"type": "VariableUpgradePanel", "_costValues": [-10]})",
                                "(VariableUpgradePanel): _costValues holds -10"},
                      PriceCase{"FreeIsFine", R"({"type": "MachineActivator", "_cost": 0})", ""}),
    [](const auto& info) { return info.param.name; });

} // namespace
