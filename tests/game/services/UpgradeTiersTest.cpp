/*
 * Checks a component that holds a table of machine upgrade tiers and hands it out either as one
 * list per field or as a single tier looked up by level. Most tests read the three-tier table that
 * SetUp loads from JSON; the others use an empty component or a bare tier record. A lookup outside
 * the table returns no tier and logs an error, so tests that provoke one collect the error lines
 * with TakeErrors.
 */
#include "services/UpgradeTiers.h"

#include "support/GameFixture.h"

#include "engine/core/SceneObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using nestwild::services::UpgradeTiers;

namespace {

// Three tiers as a designer writes them: a starting tier whose cost is never
// charged, then two paid ones.
class UpgradeTiersTest : public game::testing::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        auto roots = Load(R"({"objects": [{"name": "Recycler", "components": [{"type": "UpgradeTiers",
            "_upgradeTiers": [
                {"createSpeed": 3.0, "capacity": 4, "upgradeCost": 0},
                {"createSpeed": 2.5, "capacity": 6, "upgradeCost": 150},
                {"createSpeed": 1.75, "capacity": 9, "upgradeCost": 1200}]}]}]})");
        // Stops the set-up here, before roots[0] is read from an empty list.
        ASSERT_EQ(roots.size(), 1u);
        tiers = roots[0]->Get<UpgradeTiers>();
    }

    UpgradeTiers* tiers = nullptr;
};

TEST_F(UpgradeTiersTest, ListsEachFieldInTierOrder) {
    EXPECT_EQ(tiers->GetTiersCount(), 3);
    EXPECT_EQ(tiers->GetCosts(), (std::vector<int>{0, 150, 1200}));
    // These speeds can be held exactly as floats, so comparing them for equality is sound.
    EXPECT_EQ(tiers->GetSpeed(), (std::vector<float>{3.0f, 2.5f, 1.75f}));
    EXPECT_EQ(tiers->GetCapacity(), (std::vector<int>{4, 6, 9}));
}

// The lists are copies: overwriting, appending to or clearing one must not reach the component's
// own table.
TEST_F(UpgradeTiersTest, ChangingAReturnedListLeavesTheTableAlone) {
    std::vector<int> costs = tiers->GetCosts();
    costs[1] = 1;
    costs.push_back(5);
    std::vector<float> speeds = tiers->GetSpeed();
    speeds.clear();
    EXPECT_EQ(tiers->GetCosts(), (std::vector<int>{0, 150, 1200}));
    EXPECT_EQ(tiers->GetSpeed().size(), 3u);
    EXPECT_EQ(tiers->GetTiersCount(), 3);
}

TEST_F(UpgradeTiersTest, LooksUpTiersAtBothEndsAndRefusesLevelsOutsideTheTable) {
    struct Case {
        int level;
        bool found;
        float createSpeed;
        int capacity;
        int upgradeCost;
    };
    // Levels count from zero, so with three tiers 2 is the last valid level, while 3 and -1 lie
    // just outside on either side.
    for (const Case& c : {Case{0, true, 3.0f, 4, 0}, Case{2, true, 1.75f, 9, 1200}, Case{3, false, 0, 0, 0},
                          Case{-1, false, 0, 0, 0}}) {
        SCOPED_TRACE(c.level);
        const auto tier = tiers->GetTier(c.level);
        // Compares both ways: a tier missing where one is due fails, and so does a tier returned
        // for a level outside the table.
        ASSERT_EQ(tier.has_value(), c.found);
        if (tier) {
            EXPECT_EQ(tier->createSpeed, c.createSpeed);
            EXPECT_EQ(tier->capacity, c.capacity);
            EXPECT_EQ(tier->upgradeCost, c.upgradeCost);
        }
    }
    // Only the two refused lookups log, in the order they were made; the valid ones leave no line.
    EXPECT_EQ(TakeErrors(), (std::vector<std::string>{"UpgradeTiers on Recycler has no tier 3 (it has 3)",
                                                      "UpgradeTiers on Recycler has no tier -1 (it has 3)"}));
}

TEST_F(UpgradeTiersTest, AnUnauthoredTableIsEmpty) {
    // Added from code rather than loaded, so no tier list was ever supplied and even level 0 is
    // refused.
    UpgradeTiers& empty = Create("Bare").Add<UpgradeTiers>();
    EXPECT_EQ(empty.GetTiersCount(), 0);
    EXPECT_TRUE(empty.GetCosts().empty());
    EXPECT_FALSE(empty.GetTier(0));
    EXPECT_EQ(TakeErrors(), (std::vector<std::string>{"UpgradeTiers on Bare has no tier 0 (it has 0)"}));
}

TEST_F(UpgradeTiersTest, TierRecordTakesItsFieldsInOrder) {
    // Capacity and cost are both plain integers, so swapped arguments would still compile; the
    // distinct values 7 and 300 reveal a swap.
    const UpgradeTiers::MachineUpgradeTier tier(1.5f, 7, 300);
    EXPECT_EQ(tier.createSpeed, 1.5f);
    EXPECT_EQ(tier.capacity, 7);
    EXPECT_EQ(tier.upgradeCost, 300);
}

} // namespace
