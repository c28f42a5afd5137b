#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Writes an RGBA picture as a PNG file, creating missing folders on the way.
// `rows` holds width × height × 4 bytes, bottom row first, as GL reads them back.
// Answers the reason when the file could not be written.
std::optional<std::string> WritePng(const std::filesystem::path& path, int width, int height,
                                    const std::vector<std::uint8_t>& rows);

} // namespace engine
