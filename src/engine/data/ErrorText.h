#pragma once

#include <span>
#include <string>
#include <string_view>

namespace engine {

// Pieces of the loader's error messages, so every one of them quotes and lists alike.

// The text between single quotes: 'Items/Crate'.
std::string Quoted(std::string_view text);
// "a, b, c".
std::string JoinNames(std::span<const std::string_view> names);

} // namespace engine
