/*
 * Makes a uniquely named folder with mkdtemp and deletes it with its contents on destruction,
 * falling back to /tmp when the system names no temporary folder.
 */
#include "TemporaryFolder.h"

#include <cerrno>
#include <cstring>
#include <stdlib.h>
#include <vector>

namespace report {

TemporaryFolder::~TemporaryFolder() {
    // Empty unless Create succeeded, so there is nothing to remove.
    if (!_path.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
}

engine::Result<void, std::string> TemporaryFolder::Create(const std::string& prefix) {
    std::error_code tempError;
    const std::filesystem::path base = std::filesystem::temp_directory_path(tempError);
    const std::string pattern = ((tempError ? std::filesystem::path("/tmp") : base) / (prefix + "XXXXXX")).string();
    // mkdtemp replaces the X's in place, so it needs a writable, null-terminated copy.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (mkdtemp(name.data()) == nullptr) {
        return engine::Failure(pattern + ": " + std::strerror(errno));
    }
    _path = name.data();
    return {};
}

} // namespace report
