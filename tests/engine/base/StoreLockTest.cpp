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
    auto first = StoreLock::Take(store);
    ASSERT_TRUE(first) << first.Error().reason;
    ASSERT_NE(*first, nullptr);
    EXPECT_TRUE(std::filesystem::exists(StoreLock::PathFor(store)));

    const auto second = StoreLock::Take(store);
    ASSERT_FALSE(second);
    EXPECT_EQ(second.Error().obstacle, StoreLock::Obstacle::HELD_ELSEWHERE);
    // Another save beside it is another lock.
    EXPECT_TRUE(StoreLock::Take(folder / "saves" / "other.db"));

    first = Failure(StoreLock::Refusal{});
    EXPECT_TRUE(StoreLock::Take(store)) << "the lock goes with its holder";
}

TEST(StoreLockTest, NoLockCanBeMadeWhereNoFileCanBe) {
    TempFolder folder;
    std::ofstream(folder / "in-the-way") << "a file, not a folder";
    const auto taken = StoreLock::Take(folder / "in-the-way" / "x.db");
    ASSERT_FALSE(taken);
    EXPECT_EQ(taken.Error().obstacle, StoreLock::Obstacle::UNAVAILABLE);
    EXPECT_FALSE(taken.Error().reason.empty());
}

} // namespace
} // namespace engine
