/*
 * Checks that haptic pulses are recorded in order while no backend is set, and go to the backend
 * alone once there is one. Both the record and the backend are static, so the fixture clears them
 * around each test.
 */
#include "engine/base/Haptics.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

class HapticsTest : public ::testing::Test {
protected:
    void SetUp() override { Haptics::ClearRecorded(); }
    void TearDown() override {
        Haptics::SetBackend({});
        Haptics::ClearRecorded();
    }
};

TEST_F(HapticsTest, HeadlessPulsesAreRecordedInOrderUntilCleared) {
    Haptics::Pulse(HapticKind::SUCCESS);
    Haptics::Pulse(HapticKind::FAILURE);
    Haptics::Pulse(HapticKind::SUCCESS);
    EXPECT_EQ(Haptics::Recorded(),
              (std::vector<HapticKind>{HapticKind::SUCCESS, HapticKind::FAILURE, HapticKind::SUCCESS}));
    Haptics::ClearRecorded();
    EXPECT_TRUE(Haptics::Recorded().empty());
}

TEST_F(HapticsTest, BackendTakesPulsesAndEmptyBackendReturnsToRecording) {
    std::vector<HapticKind> sent;
    // The lambda refers to a local vector, so the backend has to be removed before this test
    // returns; the empty SetBackend below does that.
    Haptics::SetBackend([&sent](HapticKind kind) { sent.push_back(kind); });
    Haptics::Pulse(HapticKind::FAILURE);
    EXPECT_EQ(sent, std::vector<HapticKind>{HapticKind::FAILURE});
    EXPECT_TRUE(Haptics::Recorded().empty());

    Haptics::SetBackend({});
    Haptics::Pulse(HapticKind::SUCCESS);
    EXPECT_EQ(sent.size(), 1u);
    EXPECT_EQ(Haptics::Recorded(), std::vector<HapticKind>{HapticKind::SUCCESS});
}

} // namespace
} // namespace engine
