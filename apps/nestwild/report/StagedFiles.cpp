#include "StagedFiles.h"

#include <fstream>

namespace report {

StagedFiles::~StagedFiles() {
    for (const std::string& name : _names) {
        std::error_code ignored;
        std::filesystem::remove(_folder / StagedName(name), ignored);
    }
}

bool StagedFiles::Write(const std::string& name, const std::string& contents, std::string& error) {
    _names.push_back(name);
    std::ofstream file(_folder / StagedName(name), std::ios::binary | std::ios::trunc);
    file << contents;
    file.close();
    if (!file) {
        error = (_folder / name).string() + ": cannot be written";
        return false;
    }
    return true;
}

bool StagedFiles::Copy(const std::string& name, const std::filesystem::path& source, std::string& error) {
    _names.push_back(name);
    std::error_code copyError;
    std::filesystem::copy_file(source, _folder / StagedName(name), std::filesystem::copy_options::overwrite_existing,
                               copyError);
    if (copyError) {
        error = (_folder / name).string() + ": " + copyError.message();
        return false;
    }
    return true;
}

bool StagedFiles::Commit(std::string& error) {
    for (const std::string& name : _names) {
        std::error_code renameError;
        std::filesystem::rename(_folder / StagedName(name), _folder / name, renameError);
        if (renameError) {
            error = (_folder / name).string() + ": " + renameError.message();
            return false;
        }
    }
    _names.clear();
    return true;
}

} // namespace report
