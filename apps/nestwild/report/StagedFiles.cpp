/*
 * Stages files beside their final place and renames them on Commit. Write and Copy note each name
 * in a list that Commit goes through and then empties; the destructor removes the staged name of
 * whatever is still listed.
 */
#include "StagedFiles.h"

#include <fstream>

namespace report {

StagedFiles::~StagedFiles() {
    for (const std::string& name : _names) {
        std::error_code ignored;
        std::filesystem::remove(_folder / StagedName(name), ignored);
    }
}

engine::Result<void, std::string> StagedFiles::Write(const std::string& name, const std::string& contents) {
    // Noted before the file is opened, so a half-written one is removed as well.
    _names.push_back(name);
    std::ofstream file(_folder / StagedName(name), std::ios::binary | std::ios::trunc);
    file << contents;
    // Closing flushes the buffer, so a failure that shows only then is still caught by the check
    // below.
    file.close();
    if (!file) {
        return engine::Failure((_folder / name).string() + ": cannot be written");
    }
    return {};
}

engine::Result<void, std::string> StagedFiles::Copy(const std::string& name, const std::filesystem::path& source) {
    _names.push_back(name);
    std::error_code copyError;
    std::filesystem::copy_file(source, _folder / StagedName(name), std::filesystem::copy_options::overwrite_existing,
                               copyError);
    if (copyError) {
        return engine::Failure((_folder / name).string() + ": " + copyError.message());
    }
    return {};
}

engine::Result<void, std::string> StagedFiles::Commit() {
    for (const std::string& name : _names) {
        std::error_code renameError;
        std::filesystem::rename(_folder / StagedName(name), _folder / name, renameError);
        if (renameError) {
            return engine::Failure((_folder / name).string() + ": " + renameError.message());
        }
    }
    // Reached only when every rename worked; after a failure the list stays for the destructor.
    _names.clear();
    return {};
}

} // namespace report
