#include "engine/base/StoreLock.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace engine {
namespace {

// Each Take opens the lock file anew, as a second game would, so one process
// shows what two would see.
TEST(StoreLockTest, OneHolderAtATimeAndTheLockGoesWithItsHolder) {
    TempFolder folder;
    const auto store = folder / "saves" / "preferences.db";
    StoreLock::Outcome outcome = StoreLock::Outcome::UNAVAILABLE;
    std::string reason;

    auto first = StoreLock::Take(store, outcome, reason);
    ASSERT_NE(first, nullptr) << reason;
    EXPECT_EQ(outcome, StoreLock::Outcome::TAKEN);
    EXPECT_TRUE(std::filesystem::exists(StoreLock::PathFor(store)));

    EXPECT_EQ(StoreLock::Take(store, outcome, reason), nullptr);
    EXPECT_EQ(outcome, StoreLock::Outcome::HELD_ELSEWHERE);
    // Another save beside it is another lock.
    EXPECT_NE(StoreLock::Take(folder / "saves" / "other.db", outcome, reason), nullptr);

    first.reset();
    EXPECT_NE(StoreLock::Take(store, outcome, reason), nullptr);
    EXPECT_EQ(outcome, StoreLock::Outcome::TAKEN);
}

TEST(StoreLockTest, NoLockCanBeMadeWhereNoFileCanBe) {
    TempFolder folder;
    std::ofstream(folder / "in-the-way") << "a file, not a folder";
    StoreLock::Outcome outcome = StoreLock::Outcome::TAKEN;
    std::string reason;
    EXPECT_EQ(StoreLock::Take(folder / "in-the-way" / "x.db", outcome, reason), nullptr);
    EXPECT_EQ(outcome, StoreLock::Outcome::UNAVAILABLE);
    EXPECT_FALSE(reason.empty());
}

} // namespace
} // namespace engine
