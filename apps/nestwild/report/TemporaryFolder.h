#pragma once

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

    // False with `error` set when no folder could be made.
    bool Create(const std::string& prefix, std::string& error);
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

} // namespace report
