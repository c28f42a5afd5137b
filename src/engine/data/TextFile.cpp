/*
 * Reads a file in binary mode, so line endings arrive unchanged; text is untouched when the file
 * cannot be opened.
 */
#include "engine/data/TextFile.h"

#include <fstream>
#include <iterator>

namespace engine {

bool ReadTextFile(const std::filesystem::path& path, std::string& text) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return false;
    }
    text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return !file.bad();
}

} // namespace engine
