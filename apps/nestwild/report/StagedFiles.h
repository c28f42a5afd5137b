#pragma once

#include "engine/base/Result.h"

#include <filesystem>
#include <string>
#include <vector>

namespace report {

// Files written into a folder under temporary names and given their real
// names only at the end, all together: a report that failed half way leaves
// nothing that looks complete. What was staged and never committed is removed
// on destruction.
class StagedFiles {
public:
    explicit StagedFiles(std::filesystem::path folder) : _folder(std::move(folder)) {}
    ~StagedFiles();
    StagedFiles(const StagedFiles&) = delete;
    StagedFiles& operator=(const StagedFiles&) = delete;

    // Each fails with an error naming the file that cannot be written.
    engine::Result<void, std::string> Write(const std::string& name, const std::string& contents);
    engine::Result<void, std::string> Copy(const std::string& name, const std::filesystem::path& source);
    engine::Result<void, std::string> Commit();

    // The name a file has until it is committed.
    static std::string StagedName(const std::string& name) { return "." + name + ".partial"; }

private:
    std::filesystem::path _folder;
    std::vector<std::string> _names;
};

} // namespace report
