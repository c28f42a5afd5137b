/*
 * Translates between Key values and their text names through one table whose positions are the
 * enum's values, so a name's index is its key in both directions.
 */
#include "engine/input/Key.h"

#include <array>

namespace engine {

namespace {

// In the order of the enum, row for row; checked against it below.
// clang-format off
constexpr std::array<std::string_view, KeyCount> Names = {
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
    "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "up", "down", "left", "right",
    "space", "return", "escape", "tab", "backspace", "delete",
    "left shift", "right shift", "left ctrl", "right ctrl", "left alt", "right alt",
    "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10", "f11", "f12",
};
// clang-format on

static_assert(Names[static_cast<int>(Key::UP)] == "up" && Names[static_cast<int>(Key::F12)] == "f12",
              "key names out of step with the enum");

} // namespace

std::string_view KeyName(Key key) {
    const int index = static_cast<int>(key);
    // COUNT is one past the last row, so it yields an empty view, as does a value cast from
    // outside the enum.
    return index >= 0 && index < KeyCount ? Names[static_cast<std::size_t>(index)] : std::string_view{};
}

std::optional<Key> KeyFromName(std::string_view name) {
    // A linear scan that matches exactly, case included: "up" gives Key::UP, while "Up" runs
    // through the whole table and gives nullopt.
    for (int i = 0; i < KeyCount; ++i) {
        if (Names[static_cast<std::size_t>(i)] == name) {
            return static_cast<Key>(i);
        }
    }
    return std::nullopt;
}

} // namespace engine
