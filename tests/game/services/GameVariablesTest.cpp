/*
 * Checks the three saved counters of the game: level, coins and extra coins. They are loaded from
 * the preferences store when the object is built; after that each real change is clamped or
 * refused, saved, and then announced through the counter's own event. The fixture listens to all
 * three events and notes what the store held at each one, which lets the tests check the order of
 * saving and announcing. Two tests use a database file, or wipe the store, to see how memory and
 * store can part ways.
 */
#include "services/GameVariables.h"

#include "services/SaveLoadService.h"
#include "support/GameFixture.h"
#include "support/TempStorePath.h"

#include "engine/base/SqlitePreferencesStore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using nestwild::services::GameVariables;
using nestwild::services::SaveLoadService;

namespace {

using game::testing::GameFixture;
using game::testing::TempStorePath;
using ::testing::ElementsAre;

constexpr int MaxInt = std::numeric_limits<int>::max();

class GameVariablesTest : public GameFixture {
protected:
    // What each event delivered, with what the store held at that moment.
    struct Heard {
        std::string counter;
        int value;
        int stored;
        bool operator==(const Heard&) const = default;
    };

    // The listeners are attached after construction, so whatever heard contains comes from later
    // calls. A test must fill the store before calling this, because the counters are read while
    // the object is built.
    std::unique_ptr<GameVariables> Build() {
        auto variables = std::make_unique<GameVariables>(saveLoad);
        Record(*variables);
        return variables;
    }

    void Record(GameVariables& variables) {
        // The listener copies the names because it runs long after Record has returned. A missing
        // key reads as -1, which no counter can hold, so an event raised before its save can't
        // pass for a saved 0.
        auto listen = [this](engine::Event<int>& event, std::string counter, std::string key) {
            subscriptions.push_back(event.Subscribe(
                [this, counter, key](int value) { heard.push_back({counter, value, Preferences().GetInt(key, -1)}); }));
        };
        listen(variables.ChangeLevelNumberEvent, "level", "LevelNumber");
        listen(variables.ChangeCoinsCountEvent, "coins", "CoinsCount");
        listen(variables.ChangeExtraCoinsCountEvent, "extra", "ExtraCoinsCount");
    }

    SaveLoadService saveLoad;
    std::vector<Heard> heard;
    // Keeps the listeners attached until the test ends; without a holder the returned
    // subscriptions would be dropped at once.
    std::vector<engine::Subscription> subscriptions;
};

TEST_F(GameVariablesTest, AFreshStoreStartsAtLevelOneWithTenCoins) {
    auto variables = Build();
    EXPECT_EQ(variables->LevelNumber(), 1);
    EXPECT_EQ(variables->CoinsCount(), 10);
    EXPECT_EQ(variables->ExtraCoinsCount(), 0);
    // Loading neither writes nor announces anything.
    EXPECT_FALSE(Preferences().HasKey("CoinsCount"));
    EXPECT_TRUE(heard.empty());
}

TEST_F(GameVariablesTest, CountersLoadFromTheirKeys) {
    Preferences().SetInt("LevelNumber", 4);
    Preferences().SetInt("CoinsCount", 250);
    Preferences().SetInt("ExtraCoinsCount", 3);
    auto variables = Build();
    EXPECT_EQ(variables->LevelNumber(), 4);
    EXPECT_EQ(variables->CoinsCount(), 250);
    EXPECT_EQ(variables->ExtraCoinsCount(), 3);
}

// A damaged store must not start the game with a negative balance nor stop it,
// nor fix it silently.
TEST_F(GameVariablesTest, ANegativeStoredCounterReadsAsZero) {
    Preferences().SetInt("LevelNumber", -2);
    Preferences().SetInt("CoinsCount", -500);
    Preferences().SetInt("ExtraCoinsCount", std::numeric_limits<int>::min());
    auto variables = Build();
    EXPECT_EQ(variables->LevelNumber(), 0);
    EXPECT_EQ(variables->CoinsCount(), 0);
    EXPECT_EQ(variables->ExtraCoinsCount(), 0);
    EXPECT_THAT(TakeErrors(), ElementsAre("Stored 'LevelNumber' holds -2, below zero; reading it as 0",
                                          "Stored 'CoinsCount' holds -500, below zero; reading it as 0",
                                          "Stored 'ExtraCoinsCount' holds -2147483648, below zero; reading it as 0"));
    // The balance counts from the 0 that was read, not from the stored -500, so 5 is saved and the
    // damaged value is replaced.
    variables->AddCoins(5);
    EXPECT_EQ(Preferences().GetInt("CoinsCount", -1), 5);
}

// One operation on a fresh game, which starts at level 1 with 10 coins and no extra coins. The
// expected counters list the events in the order they come, and the three numbers are the values
// afterwards.
struct ChangeCase {
    const char* name;
    std::function<void(GameVariables&)> change;
    std::vector<std::string> expectedCounters;
    int level;
    int coins;
    int extra;
};

class CounterChangeTest : public GameVariablesTest, public ::testing::WithParamInterface<ChangeCase> {};

// Every change is saved before its event is raised; a change to the same value
// neither saves nor raises anything.
TEST_P(CounterChangeTest, SavesThenAnnouncesRealChangesOnly) {
    auto variables = Build();
    GetParam().change(*variables);

    EXPECT_EQ(variables->LevelNumber(), GetParam().level);
    EXPECT_EQ(variables->CoinsCount(), GetParam().coins);
    EXPECT_EQ(variables->ExtraCoinsCount(), GetParam().extra);
    std::vector<std::string> counters;
    // Comparing the stored value with the announced one inside the loop checks each event at its
    // own moment; looking at the store after the test would only show the last save.
    for (const Heard& event : heard) {
        counters.push_back(event.counter);
        EXPECT_EQ(event.stored, event.value) << event.counter << " was announced before it was saved";
    }
    EXPECT_EQ(counters, GetParam().expectedCounters);
    // Events alone can't show a silent save. On a fresh store no key exists yet, so a key found
    // here means that something was written without a real change.
    if (heard.empty()) {
        EXPECT_FALSE(Preferences().HasKey("LevelNumber"));
        EXPECT_FALSE(Preferences().HasKey("CoinsCount"));
        EXPECT_FALSE(Preferences().HasKey("ExtraCoinsCount"));
    }
}

// The limits lie side by side: with 10 coins, spending 10 works and leaves 0, while 11 is refused.
// Spending 0 succeeds but changes nothing, so it raises no event. The case names become part of
// the test names, so each must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Operations, CounterChangeTest,
    ::testing::Values(
        ChangeCase{"IterateLevel", [](GameVariables& v) { v.IterateLevelNumber(); }, {"level"}, 2, 10, 0},
        ChangeCase{"AddCoins", [](GameVariables& v) { v.AddCoins(35); }, {"coins"}, 1, 45, 0},
        ChangeCase{"AddNothing", [](GameVariables& v) { v.AddCoins(0); }, {}, 1, 10, 0},
        ChangeCase{"SpendAll", [](GameVariables& v) { EXPECT_TRUE(v.TrySpendCoins(10)); }, {"coins"}, 1, 0, 0},
        ChangeCase{"SpendTooMuch", [](GameVariables& v) { EXPECT_FALSE(v.TrySpendCoins(11)); }, {}, 1, 10, 0},
        ChangeCase{"SpendNothing", [](GameVariables& v) { EXPECT_TRUE(v.TrySpendCoins(0)); }, {}, 1, 10, 0},
        // A negative spend would make coins out of nothing: refused, nothing changes.
        ChangeCase{"SpendNegative", [](GameVariables& v) { EXPECT_FALSE(v.TrySpendCoins(-5)); }, {}, 1, 10, 0},
        ChangeCase{
            "SpendNegativeExtra", [](GameVariables& v) { EXPECT_FALSE(v.TrySpendExtraCoins(-5)); }, {}, 1, 10, 0},
        ChangeCase{"AddExtra", [](GameVariables& v) { v.AddExtraCoins(7); }, {"extra"}, 1, 10, 7},
        ChangeCase{"SpendExtra",
                   [](GameVariables& v) {
                       // Goes from 0 to 7 and back to 0, two real changes and so two "extra"
                       // events. The last call asks for 1 out of 0, is refused and adds no third.
                       v.AddExtraCoins(7);
                       EXPECT_TRUE(v.TrySpendExtraCoins(7));
                       EXPECT_FALSE(v.TrySpendExtraCoins(1));
                   },
                   {"extra", "extra"},
                   1,
                   10,
                   0}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

TEST_F(GameVariablesTest, ANegativeResultIsRefusedAndChangesNothing) {
    auto variables = Build();
    // Both lambdas are wrapped in std::function because each has a type of its own, and a braced
    // list needs a single one. The sums are 10 - 11 = -1 and 0 - 1 = -1, just below the lowest
    // value allowed.
    for (auto change : {std::function<void()>([&] { variables->AddCoins(-11); }),
                        std::function<void()>([&] { variables->AddExtraCoins(-1); })}) {
        try {
            change();
            ADD_FAILURE() << "no out_of_range error";
        } catch (const std::out_of_range& error) {
            EXPECT_STREQ(error.what(), "value");
        }
    }
    EXPECT_EQ(variables->CoinsCount(), 10);
    EXPECT_EQ(variables->ExtraCoinsCount(), 0);
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(Preferences().HasKey("CoinsCount"));
}

// A balance near the top must not wrap round to a negative number and lose the
// player's money: the sum stops at the largest counter.
TEST_F(GameVariablesTest, AnOverflowingSumSaturatesAtTheMaximum) {
    // Five below the limit, so that adding 10 would pass it by 5.
    Preferences().SetInt("CoinsCount", MaxInt - 5);
    Preferences().SetInt("LevelNumber", MaxInt);
    auto variables = Build();

    variables->AddCoins(10);
    EXPECT_EQ(variables->CoinsCount(), MaxInt);
    EXPECT_EQ(Preferences().GetInt("CoinsCount", 0), MaxInt);
    // Already at the limit: the sum saturates to the same value, which counts as no change.
    variables->AddCoins(MaxInt);
    EXPECT_EQ(variables->CoinsCount(), MaxInt);
    // Negating the smallest int, or subtracting it from the balance, would overflow, so the
    // refusal of negative amounts has to come before any arithmetic.
    EXPECT_FALSE(variables->TrySpendCoins(std::numeric_limits<int>::min()));
    EXPECT_EQ(variables->CoinsCount(), MaxInt);

    variables->IterateLevelNumber();
    EXPECT_EQ(variables->LevelNumber(), MaxInt);
    // One event for the whole test: only the first AddCoins changed anything. The second one and
    // the level step both ended on the value already held.
    EXPECT_THAT(heard, ElementsAre(Heard{"coins", MaxInt, MaxInt}));
}

TEST_F(GameVariablesTest, WipingTheStoreLeavesTheCountersInMemory) {
    auto variables = Build();
    variables->AddCoins(90);
    saveLoad.CleanAllData();

    // The wipe goes to the store alone, so the balance stays at 10 + 90 = 100 and the next coin
    // saves 101.
    EXPECT_EQ(variables->CoinsCount(), 100);
    EXPECT_FALSE(Preferences().HasKey("CoinsCount"));
    // The next change writes the counter back; a relaunch before it starts over.
    variables->AddCoins(1);
    EXPECT_EQ(Preferences().GetInt("CoinsCount", 0), 101);
    // A change writes only its own counter, so the untouched level does not come back with the
    // coins.
    EXPECT_FALSE(Preferences().HasKey("LevelNumber"));
}

TEST_F(GameVariablesTest, EveryCounterIsOnDiskWhenItsSetterReturns) {
    TempStorePath path;
    // Swapped in before Build, so that the counters load from the file and save to it.
    UsePreferences(engine::SqlitePreferencesStore::Open(path.File()));
    auto variables = Build();

    variables->IterateLevelNumber();
    variables->AddCoins(5);
    variables->AddExtraCoins(2);

    // A second connection sees only what has been committed, so a save still waiting in the first
    // one would read as the default 0.
    std::unique_ptr<engine::PreferencesStore> disk = engine::SqlitePreferencesStore::Open(path.File());
    EXPECT_EQ(disk->GetInt("LevelNumber", 0), 2);
    EXPECT_EQ(disk->GetInt("CoinsCount", 0), 15);
    EXPECT_EQ(disk->GetInt("ExtraCoinsCount", 0), 2);

    // Spends the whole 10 + 5. The saved balance is then 0, which is why the read below uses -1 as
    // its default: a missing key must not look like a saved zero.
    EXPECT_TRUE(variables->TrySpendCoins(15));
    disk = engine::SqlitePreferencesStore::Open(path.File());
    EXPECT_EQ(disk->GetInt("CoinsCount", -1), 0);
}

TEST_F(GameVariablesTest, SaveAndLoadMoveOneCounterBetweenMemoryAndStore) {
    auto variables = Build();
    // The explicit saves write even though nothing has changed, which puts the starting values
    // into a store that had no keys.
    variables->SaveCoinsCount();
    variables->SaveLevelNumber();
    variables->SaveExtraCoinsCount();
    EXPECT_EQ(Preferences().GetInt("CoinsCount", -1), 10);
    EXPECT_EQ(Preferences().GetInt("LevelNumber", -1), 1);
    EXPECT_EQ(Preferences().GetInt("ExtraCoinsCount", -1), 0);

    Preferences().SetInt("CoinsCount", 77);
    Preferences().SetInt("LevelNumber", 6);
    variables->LoadCoinsCount();
    EXPECT_EQ(variables->CoinsCount(), 77);
    // The store already holds level 6, but loading the coins leaves the level in memory alone;
    // each load fetches one counter.
    EXPECT_EQ(variables->LevelNumber(), 1);
    variables->LoadLevelNumber();
    EXPECT_EQ(variables->LevelNumber(), 6);
    // Loading 77 and 6 did change the values in memory, yet a load raises no event, so a listener
    // does not learn of it.
    EXPECT_TRUE(heard.empty());
}

} // namespace
