#include "engine/base/Clock.h"

#include <chrono>
#include <ctime>

namespace engine {

namespace {

std::optional<LocalDateTime>& Override() {
    static std::optional<LocalDateTime> dateTime;
    return dateTime;
}

} // namespace

LocalDateTime Clock::LocalNow() {
    if (const std::optional<LocalDateTime>& fixed = Override()) {
        return *fixed;
    }
    using namespace std::chrono;
    system_clock::time_point now = system_clock::now();
    std::time_t seconds = system_clock::to_time_t(now);
    // to_time_t may round to the nearest second; step back so the milliseconds
    // below stay in [0, 1000).
    if (system_clock::from_time_t(seconds) > now) {
        --seconds;
    }
    auto millisecond = duration_cast<milliseconds>(now - system_clock::from_time_t(seconds)).count();

    // localtime_r, unlike localtime, fills our own struct and shares no state.
    std::tm local{};
    localtime_r(&seconds, &local);
    return {local.tm_year + 1900,         local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
            static_cast<int>(millisecond)};
}

void Clock::SetOverride(std::optional<LocalDateTime> dateTime) {
    Override() = dateTime;
}

} // namespace engine
