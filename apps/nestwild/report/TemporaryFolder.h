#pragma once

#include "engine/base/Result.h"

#include <filesystem>
#include <string>

namespace report {

// A fresh folder of its own under the system's temporary folder, removed with
// everything in it on destruction.
class TemporaryFolder {
public:
    TemporaryFolder() = default;
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    // Fails with the pattern and the system's reason when no folder could be made.
    engine::Result<void, std::string> Create(const std::string& prefix);
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

} // namespace report
