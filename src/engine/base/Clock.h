#pragma once

#include <optional>

namespace engine {

// A calendar date and wall-clock time, as the player's device shows it.
struct LocalDateTime {
    int year = 1970;
    int month = 1; // 1 to 12
    int day = 1;   // 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0; // up to 60 on a leap second
    int millisecond = 0;

    bool operator==(const LocalDateTime&) const = default;
};

class Clock {
public:
    // The local date and time, or the override while one is set.
    static LocalDateTime LocalNow();

    // Fixes what LocalNow answers, so tests and reproducible runs do not depend
    // on the day they run; std::nullopt returns to the real clock.
    static void SetOverride(std::optional<LocalDateTime> dateTime);
};

} // namespace engine
