/*
 * Tests calls written in scene JSON: a target, a method name and an optional argument, bound when
 * the scene loads and made only on Invoke. The scenes are spawned from inline text, and the
 * effects are read from the fields of the target components. A list of calls reports how many were
 * made, a single call whether it was made.
 */
#include "engine/data/AuthoredCall.h"

#include "DataFixture.h"

#include "engine/core/Objects.h"

#include <gtest/gtest.h>

namespace datatest {
namespace {

class AuthoredCallTest : public DataFixture {};

TEST_F(AuthoredCallTest, CallsAreBoundAtLoadAndMadeOnInvoke) {
    // A target of "#id/Type" names one component, while a bare "#id" leaves the loader to find a
    // component of that object with the method. The arguments cover an integer, a string, a float,
    // a boolean and an object reference.
    const auto roots = Spawn(R"({"objects": [
        {"name": "Shop", "id": "sell", "components": [{"type": "EggSeller"}]},
        {"name": "Tabs", "id": "tabs", "components": [{"type": "SwitchTabs"}]},
        {"name": "Button", "components": [{"type": "CallButton",
            "_onClick": [
                {"target": "#sell/EggSeller", "method": "SellEgg"},
                {"target": "#tabs/SwitchTabs", "method": "OpenTab", "arg": 2},
                {"target": "#tabs", "method": "SetTitle", "arg": "Shop"},
                {"target": "#tabs", "method": "SetScale", "arg": 1.5},
                {"target": "#tabs", "method": "SetShown", "arg": true},
                {"target": "#tabs", "method": "Focus", "arg": "#sell"},
                {"target": "#sell", "method": "SellMany", "arg": 3}
            ],
            "_onHold": {"target": "#sell/EggSeller", "method": "SellEgg"}}]}
    ]})");
    ASSERT_EQ(roots.size(), 3u);
    auto* seller = roots[0]->Get<EggSeller>();
    auto* tabs = roots[1]->Get<SwitchTabs>();
    auto* button = roots[2]->Get<CallButton>();
    EXPECT_EQ(seller->sold, 0) << "loading calls nothing";
    ASSERT_EQ(button->_onClick.Count(), 7u);
    EXPECT_EQ(button->_onClick.Calls()[1].MethodName(), "OpenTab");

    EXPECT_EQ(button->_onClick.Invoke(), 7);
    // SellEgg adds 1 and SellMany adds 3.
    EXPECT_EQ(seller->sold, 4);
    EXPECT_EQ(tabs->openTab, 2);
    EXPECT_EQ(tabs->title, "Shop");
    EXPECT_FLOAT_EQ(tabs->scale, 1.5f);
    EXPECT_TRUE(tabs->shown);
    // The argument "#sell" was resolved to the object itself, not kept as text.
    EXPECT_EQ(tabs->focus.Get(), roots[0]);

    EXPECT_TRUE(button->_onHold.Invoke());
    EXPECT_EQ(seller->sold, 5);
}

TEST_F(AuthoredCallTest, ACallWhoseTargetIsGoneIsNotMadeAndSaysSo) {
    const auto roots = Spawn(R"({"objects": [
        {"name": "Shop", "id": "sell", "components": [{"type": "EggSeller"}]},
        {"name": "Button", "components": [{"type": "CallButton",
            "_onHold": {"target": "#sell/EggSeller", "method": "SellEgg"}}]}
    ]})");
    auto* button = roots[1]->Get<CallButton>();
    engine::Destroy(*roots[0]);
    // Destroy is deferred, so the target is gone only after a frame.
    RunFrames(1);
    EXPECT_FALSE(button->_onHold.Invoke());
    const auto errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Authored call 'SellEgg' was not made: its target was destroyed");

    // A call that was never authored is simply not made.
    EXPECT_FALSE(engine::AuthoredCall().Invoke());
    // An unauthored call is a normal case, so unlike a lost target it logs nothing.
    EXPECT_TRUE(TakeErrors().empty());
}

} // namespace
} // namespace datatest
