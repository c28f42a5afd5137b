#pragma once

#include <optional>
#include <string_view>

namespace engine {

// The keyboard keys the game and its dev tools read. Names are lower case and
// match what a window backend reports ("a", "space", "left shift", "up").
// clang-format off: rows of related keys read better than one key a line.
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    DIGIT_0, DIGIT_1, DIGIT_2, DIGIT_3, DIGIT_4, DIGIT_5, DIGIT_6, DIGIT_7, DIGIT_8, DIGIT_9,
    UP, DOWN, LEFT, RIGHT,
    SPACE, RETURN, ESCAPE, TAB, BACKSPACE, DELETE,
    LEFT_SHIFT, RIGHT_SHIFT, LEFT_CONTROL, RIGHT_CONTROL, LEFT_ALT, RIGHT_ALT,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    COUNT
};
// clang-format on

inline constexpr int KeyCount = static_cast<int>(Key::COUNT);

std::string_view KeyName(Key key);
// Empty for a name that is no key.
std::optional<Key> KeyFromName(std::string_view name);

} // namespace engine
