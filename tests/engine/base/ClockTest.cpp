/*
 * Checks that a fixed time set on Clock is returned until it is cleared, and that the real local
 * time has fields within calendar ranges.
 */
#include "engine/base/Clock.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class ClockTest : public testing::Test {
protected:
    // The override is static and would otherwise carry over into later tests, even after a
    // failure.
    void TearDown() override { Clock::SetOverride(std::nullopt); }
};

TEST_F(ClockTest, OverrideIsAnsweredUntilCleared) {
    const LocalDateTime fixed{1999, 2, 28, 23, 59, 59, 999};
    Clock::SetOverride(fixed);
    EXPECT_EQ(Clock::LocalNow(), fixed);
    // Asked twice, because an overridden clock must stand still.
    EXPECT_EQ(Clock::LocalNow(), fixed);

    Clock::SetOverride(std::nullopt);
    EXPECT_NE(Clock::LocalNow().year, 1999);
}

TEST_F(ClockTest, RealTimeIsACalendarDate) {
    // Catches the classic slips of the C calendar: years from 1900, months from 0.
    LocalDateTime now = Clock::LocalNow();
    EXPECT_GE(now.year, 2024);
    EXPECT_LT(now.year, 2200);
    EXPECT_GE(now.month, 1);
    EXPECT_LE(now.month, 12);
    EXPECT_GE(now.day, 1);
    EXPECT_LE(now.day, 31);
    EXPECT_GE(now.hour, 0);
    EXPECT_LE(now.hour, 23);
    EXPECT_GE(now.minute, 0);
    EXPECT_LE(now.minute, 59);
    EXPECT_GE(now.second, 0);
    // 60 is allowed because the C calendar leaves room for a leap second.
    EXPECT_LE(now.second, 60);
    EXPECT_GE(now.millisecond, 0);
    EXPECT_LE(now.millisecond, 999);
}

} // namespace
} // namespace engine
