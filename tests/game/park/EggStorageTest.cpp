/*
 * Runs egg counting against scenes loaded from JSON, with the preferences store standing between
 * one start and the next. Eggs reach the storage directly or through a second collection that
 * forwards to it, and the tests compare three results of each step: the list in memory, the number
 * of change events and the JSON text stored under "HeroEggs". The parameterised suite puts a
 * record in place before loading and checks what survives the reading. The last test covers the
 * separate list of unlocked kinds, which shares only the base fixture.
 */
#include "park/EggStorage.h"

#include "park/ExternalEggStorage.h"
#include "park/ParkScene.h"
#include "park/UnlockedEggTypes.h"

#include "engine/core/Objects.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using nestwild::items::EggProperty;
using nestwild::park::EggStorage;
using nestwild::park::UnlockedEggTypes;
using DinoType = EggProperty::DinoType;
using EggCount = EggStorage::EggCount;

namespace nestwild::park {
// Lives in the namespace that encloses EggCount so that argument-dependent lookup finds it when
// GoogleTest prints a failed comparison. The kind appears as its number: two red eggs print as
// "4x2".
void PrintTo(const EggStorage::EggCount& egg, std::ostream* os) {
    *os << static_cast<int>(egg.type) << "x" << egg.count;
}
} // namespace nestwild::park

namespace park::testing {
namespace {

using ::testing::ElementsAre;

class EggStorageTest : public ParkScene {
protected:
    // The hero's egg collection and storage, starting with one red egg as authored,
    // and a second collection that counts into the same storage.
    EggStorage& LoadStorage() {
        const auto roots = Load(R"({"objects": [
            {"name": "HeroEggs", "id": "eggs", "components": [
                {"type": "ItemsCollection", "_size": 10},
                {"type": "EggStorage", "_collection": "#eggs/ItemsCollection", "_eggs": [{"type": "RED", "count": 1}]}]},
            {"name": "Basket", "id": "basket", "components": [
                {"type": "ItemsCollection", "_size": 10},
                {"type": "ExternalEggStorage", "_collection": "#basket/ItemsCollection",
                 "_originEggStorage": "#eggs/EggStorage"}]}]})");
        // The indexes follow the order of the objects in the JSON above, so a new object placed
        // before these two would shift them.
        storage = roots.at(0)->Get<EggStorage>();
        basket = roots.at(1)->Get<nestwild::items::ItemsCollection>();
        // Subscribed before the first frame runs, so the announcement made on start is counted
        // too; that is why tests begin with changed at 1. Loading again replaces the subscription
        // but does not reset the counter.
        changes = std::make_unique<engine::Subscription>(
            storage->EggsCountChangedEvent.Subscribe([this](const std::vector<EggCount>&) { ++changed; }));
        RunFrames(1);
        return *storage;
    }

    // The fallback text tells a key that was never written from one that holds an empty string or
    // an empty list.
    std::string Stored() { return Preferences().GetString("HeroEggs", "<none>"); }

    EggStorage* storage = nullptr;
    nestwild::items::ItemsCollection* basket = nullptr;
    std::unique_ptr<engine::Subscription> changes;
    int changed = 0;
};

TEST_F(EggStorageTest, AnEggCountsWhenItIsRegisteredAndANewKindIsAppended) {
    LoadStorage();
    EXPECT_EQ(changed, 1) << "once on start";
    EXPECT_EQ(Stored(), "<none>") << "starting writes nothing";

    ASSERT_TRUE(storage->TryAddEgg(MakeItem("Eggs/RedEgg")));
    EXPECT_THAT(storage->Eggs(), ElementsAre(EggCount(DinoType::RED, 2))) << "counted while still flying in";
    EXPECT_EQ(changed, 2);
    EXPECT_EQ(Stored(), R"([{"type":4,"count":2}])");

    // The egg goes into the basket, yet the hero's list grows: the basket's ExternalEggStorage
    // names the hero's storage as its origin. Blue was not in the list, so it is added behind red
    // instead of being sorted by its number, and the stored text keeps that order.
    ASSERT_TRUE(basket->TryRegisterItem(MakeItem("Eggs/BlueEgg"), true));
    EXPECT_THAT(storage->Eggs(), ElementsAre(EggCount(DinoType::RED, 2), EggCount(DinoType::BLUE, 1)));
    EXPECT_EQ(changed, 3);
    EXPECT_EQ(Stored(), R"([{"type":4,"count":2},{"type":2,"count":1}])");

    ASSERT_TRUE(basket->TryRegisterItem(MakeItem("Items/MeatItem"), true));
    EXPECT_EQ(changed, 3) << "only eggs count";
}

TEST_F(EggStorageTest, TakingAnEggOfAKindAtZeroChangesAndWritesNothing) {
    LoadStorage();
    // Brings blue to 1 and then back to 0. The entry stays in the list and in the record with
    // count 0, which gives the next calls a known kind with nothing left.
    storage->AddEggType(DinoType::BLUE);
    ASSERT_TRUE(storage->TryGetEgg(DinoType::BLUE));
    EXPECT_EQ(Stored(), R"([{"type":4,"count":1},{"type":2,"count":0}])");
    // With the key gone, any write by the failing calls below would show up as a new record.
    Preferences().DeleteKey("HeroEggs");
    const int before = changed;

    EXPECT_FALSE(storage->TryGetEgg(DinoType::BLUE));
    EXPECT_FALSE(storage->TryGetEgg(DinoType::GREEN)) << "a kind never held";
    EXPECT_EQ(changed, before);
    EXPECT_EQ(Stored(), "<none>");

    // Any kind: the first in the list that has one.
    EXPECT_TRUE(storage->TryGetEgg());
    // Red still had its one egg and blue had none, so the call without a kind took the red one.
    // Both entries remain, which shows that IsEmpty looks at the counts and not at the length of
    // the list.
    EXPECT_THAT(storage->Eggs(), ElementsAre(EggCount(DinoType::RED, 0), EggCount(DinoType::BLUE, 0)));
    EXPECT_TRUE(storage->IsEmpty());
    EXPECT_FALSE(storage->TryGetEgg());
}

TEST_F(EggStorageTest, TheStoredListComesBackOnTheNextStart) {
    LoadStorage();
    storage->AddEggType(DinoType::PINK);
    storage->AddEggType(DinoType::PINK);
    Restart();
    LoadStorage();
    // Red is 1, not 2: the stored list replaces the authored one and is not added to it. The two
    // pink calls share a single entry.
    EXPECT_THAT(storage->Eggs(), ElementsAre(EggCount(DinoType::RED, 1), EggCount(DinoType::PINK, 2)));
}

// One stored text and the list expected after loading it. The name also becomes the test's suffix,
// so it must be unique and free of spaces and punctuation.
struct StoredCase {
    std::string name;
    std::string stored;
    std::vector<EggCount> loaded;

    friend void PrintTo(const StoredCase& c, std::ostream* os) { *os << c.name; }
};

class EggStorageRecordTest : public EggStorageTest, public ::testing::WithParamInterface<StoredCase> {};

// A record that cannot be read leaves the authored eggs, without a word; one
// that can is cleaned of what no game could have written.
TEST_P(EggStorageRecordTest, ABrokenRecordIsReadAsFarAsItMakesSense) {
    // Must come before LoadStorage, since the record is read while the storage starts up.
    Preferences().SetString("HeroEggs", GetParam().stored);
    LoadStorage();
    EXPECT_EQ(storage->Eggs(), GetParam().loaded);
    EXPECT_TRUE(GameLines().empty());
}

// Must match the "_eggs" authored in LoadStorage; it is the expected result wherever the record is
// rejected as a whole.
const std::vector<EggCount> Authored{EggCount(DinoType::RED, 1)};

// Texts that are not a list, or that hold a field of the wrong type, fall back to the authored
// eggs, while a valid empty list really means no eggs. Within a readable list, entries are cleaned
// one by one: kinds 9 and -1 and the entry without a kind are dropped, a count of -5 becomes 0
// with its entry kept, and duplicates are summed at the first position, so pink 2 and pink 3
// around red 1 give pink 5, red 1.
INSTANTIATE_TEST_SUITE_P(
    Records, EggStorageRecordTest,
    ::testing::Values(StoredCase{"Empty", "", Authored}, StoredCase{"Garbage", "eggs!", Authored},
                      StoredCase{"AnObject", R"({"type":0,"count":3})", Authored},
                      StoredCase{"AKindByName", R"([{"type":"PINK","count":3}])", Authored},
                      StoredCase{"ACountAsText", R"([{"type":0,"count":"3"}])", Authored},
                      StoredCase{"AnEmptyList", "[]", {}},
                      StoredCase{"UnknownKinds",
                                 R"([{"type":9,"count":2},{"type":1,"count":2},{"type":-1,"count":4},{"count":5}])",
                                 {EggCount(DinoType::YELLOW, 2)}},
                      StoredCase{"NegativeCounts",
                                 R"([{"type":0,"count":-5},{"type":5,"count":2}])",
                                 {EggCount(DinoType::PINK, 0), EggCount(DinoType::GREEN, 2)}},
                      StoredCase{"DuplicateKinds",
                                 R"([{"type":0,"count":2},{"type":4,"count":1},{"type":0,"count":3}])",
                                 {EggCount(DinoType::PINK, 5), EggCount(DinoType::RED, 1)}},
                      StoredCase{
                          "ExtraFields", R"([{"type":2,"count":1,"shiny":true}])", {EggCount(DinoType::BLUE, 1)}}),
    [](const auto& info) { return info.param.name; });

TEST_F(EggStorageTest, AKindIsUnlockedOnceAndEveryUnlockIsAnnounced) {
    const auto roots = Load(R"({"objects": [{"name": "Unlocked", "components": [{"type": "UnlockedEggTypes"}]}]})");
    UnlockedEggTypes* unlocked = UnlockedEggTypes::Instance(GetEngine());
    ASSERT_NE(unlocked, nullptr);
    // Held by reference and taken before anything is unlocked, so the later check also proves that
    // AddType changes this same vector.
    std::vector<DinoType>& live = unlocked->GetUnlockedTypes();
    int announced = 0;
    auto onUnlock = unlocked->TypeUnlockedEvent.Subscribe([&] { ++announced; });
    unlocked->AddType(DinoType::PINK);
    unlocked->AddType(DinoType::BLUE);
    unlocked->AddType(DinoType::PINK);
    EXPECT_THAT(live, ElementsAre(DinoType::PINK, DinoType::BLUE));
    // Three calls, two kinds: the second pink adds no entry but still raises the event.
    EXPECT_EQ(announced, 3);
}

} // namespace
} // namespace park::testing
