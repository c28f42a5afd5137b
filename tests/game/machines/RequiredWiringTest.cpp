#include "support/GameFixture.h"

#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/data/SceneLoader.h"
#include "engine/runtime/EngineRuntime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace machines::testing {
namespace {

// Wiring without which a part of the park can never work: the activator a
// purchase zone pays into, the machine a link waits for. Leaving one out, or
// setting it to null, stops the load with the file and the place, instead of
// loading a zone that takes coins for nothing or a link that fails at its
// first frame. Wired, they load as before: every other test of them is.
struct WiringCase {
    const char* type;
    const char* field;
};

class RequiredWiringTest : public game::testing::GameFixture, public ::testing::WithParamInterface<WiringCase> {
protected:
    engine::Result<std::vector<engine::SceneObject*>, engine::LoadError> LoadWith(const std::string& fields) {
        const std::string text = R"({"objects": [{"name": "Wired", "components": [{"type": ")" +
                                 std::string(GetParam().type) + "\"" + fields + "}]}]}";
        return Runtime().Scenes().AddToActiveScene(GetEngine(), "wiring.json", text);
    }
};

TEST_P(RequiredWiringTest, AMissingOrNullReferenceIsALoadErrorNamingTheFieldAndPlace) {
    const WiringCase& wiring = GetParam();
    const std::string pointer = std::string("/objects/0/components/0/") + wiring.field;
    for (const std::string& fields : {std::string(), ", \"" + std::string(wiring.field) + "\": null"}) {
        SCOPED_TRACE(fields);
        const auto loaded = LoadWith(fields);
        ASSERT_FALSE(loaded);
        EXPECT_EQ(loaded.Error().file, "wiring.json");
        EXPECT_EQ(loaded.Error().pointer, pointer);
        EXPECT_EQ(loaded.Error().message, std::string(wiring.type) + " needs " + wiring.field +
                                              ": a required reference is " + (fields.empty() ? "missing" : "null"));
        EXPECT_TRUE(engine::FindAll<engine::SceneObject>(GetEngine()).empty()) << "nothing of a failed load is left";
    }
}

INSTANTIATE_TEST_SUITE_P(Wiring, RequiredWiringTest,
                         ::testing::Values(WiringCase{"SpendMoneyArea", "_machineActivator"},
                                           WiringCase{"ByPreviousMachineActivator", "_previousMachine"}),
                         [](const ::testing::TestParamInfo<WiringCase>& info) { return std::string(info.param.type); });

using RequiredWiringOverrideTest = game::testing::GameFixture;

// A template wires its zone to its own activator; a scene's override may change
// the wiring but not cut it.
TEST_F(RequiredWiringOverrideTest, AnOverrideCannotNullWhatTheTemplateWired) {
    const auto wired = Runtime().Scenes().Parse("zone.json", R"({"objects": [{"template": "Park/PurchaseZone"}]})");
    ASSERT_TRUE(wired) << wired.Error().Text();

    const auto cut = Runtime().Scenes().Parse("zone.json", R"({"objects": [{"template": "Park/PurchaseZone",
        "components": [{"type": "SpendMoneyArea", "_machineActivator": null}]}]})");
    ASSERT_FALSE(cut);
    EXPECT_EQ(cut.Error().Text(), "zone.json: /objects/0/components/0/_machineActivator: SpendMoneyArea needs "
                                  "_machineActivator: a required reference is null");
}

} // namespace
} // namespace machines::testing
