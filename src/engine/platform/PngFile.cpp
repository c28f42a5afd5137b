/*
 * Flips a bottom-up RGBA picture into top-down order and hands it to stb_image_write. Each check
 * that fails returns its reason at once, and an empty result means success.
 */
#include "engine/platform/PngFile.h"

#include <cstring>
#include <stb_image_write.h>
#include <system_error>

namespace engine {

std::optional<std::string> WritePng(const std::filesystem::path& path, int width, int height,
                                    const std::vector<std::uint8_t>& rows) {
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    // Width and height are tested first, so a stride wrapped by a negative width is never relied
    // on.
    if (width <= 0 || height <= 0 || rows.size() != stride * static_cast<std::size_t>(height)) {
        return "the picture is " + std::to_string(width) + " x " + std::to_string(height) + " but holds " +
               std::to_string(rows.size()) + " bytes";
    }
    const std::filesystem::path folder = path.parent_path();
    // A bare file name has no parent, so there is no folder to create.
    if (!folder.empty()) {
        std::error_code failure;
        std::filesystem::create_directories(folder, failure);
        if (failure) {
            return "cannot create the folder '" + folder.string() + "': " + failure.message();
        }
    }
    // PNG rows go top down.
    std::vector<std::uint8_t> topDown(rows.size());
    for (int row = 0; row < height; ++row) {
        // With height 3, output row 0 copies input row 2.
        std::memcpy(topDown.data() + static_cast<std::size_t>(row) * stride,
                    rows.data() + static_cast<std::size_t>(height - 1 - row) * stride, stride);
    }
    // stb answers 0 on failure.
    if (stbi_write_png(path.c_str(), width, height, 4, topDown.data(), static_cast<int>(stride)) == 0) {
        return "cannot write '" + path.string() + "'";
    }
    return std::nullopt;
}

} // namespace engine
