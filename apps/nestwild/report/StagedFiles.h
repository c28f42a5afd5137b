#pragma once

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

    // False with `error` naming the file when it cannot be written.
    bool Write(const std::string& name, const std::string& contents, std::string& error);
    bool Copy(const std::string& name, const std::filesystem::path& source, std::string& error);
    bool Commit(std::string& error);

    // The name a file has until it is committed.
    static std::string StagedName(const std::string& name) { return "." + name + ".partial"; }

private:
    std::filesystem::path _folder;
    std::vector<std::string> _names;
};

} // namespace report
