#pragma once

#include "FakeFrameLoop.h"

#include "engine/base/Log.h"
#include "engine/routines/RoutineScheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {

// Sets a flag when the frame holding it is destroyed: shows that a stopped
// routine's locals were cleaned up, and when.
class DestroyedFlag {
public:
    explicit DestroyedFlag(bool& destroyed) : _destroyed(&destroyed) {}
    DestroyedFlag(const DestroyedFlag&) = delete;
    DestroyedFlag& operator=(const DestroyedFlag&) = delete;
    ~DestroyedFlag() { *_destroyed = true; }

private:
    bool* _destroyed;
};

// A scheduler of its own, a frame loop over it, and
// the log captured: any error line a test did not take fails it.
class RoutineFixture : public ::testing::Test {
protected:
    RoutineFixture() : _loop(_scheduler) {}

    void SetUp() override {
        Log::SetConsoleOutput(false);
        Log::StartCapture();
    }

    void TearDown() override {
        _scheduler.StopAll();
        EXPECT_EQ(TakeErrors(), std::vector<std::string>{}) << "error lines nobody expected";
        Log::StopCapture();
        Log::SetConsoleOutput(true);
    }

    static std::vector<std::string> TakeErrors() {
        std::vector<std::string> errors;
        for (const LogLine& line : Log::TakeCaptured()) {
            if (line.level == LogLevel::ERROR) {
                errors.push_back(line.text);
            }
        }
        return errors;
    }

    RoutineScheduler _scheduler;
    FakeFrameLoop _loop;
};

} // namespace engine
