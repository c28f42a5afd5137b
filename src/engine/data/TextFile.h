#pragma once

#include <filesystem>
#include <string>

namespace engine {

// The whole file as bytes; false when it cannot be opened.
bool ReadTextFile(const std::filesystem::path& path, std::string& text);

} // namespace engine
