#include "AssetTree.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <map>

namespace report {

namespace {

namespace fs = std::filesystem;

bool IsDataFile(const fs::path& path) {
    return path.extension() == ".json";
}

bool ReadFolder(const fs::path& folder, nlohmann::json& node, std::string& error) {
    node = nlohmann::json::object();
    // Sorted, so the document (and whatever is written from it) never depends on
    // the order the file system lists entries in.
    std::map<std::string, fs::directory_entry> entries;
    std::error_code listError;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, listError)) {
        entries.emplace(entry.path().filename().string(), entry);
    }
    if (listError) {
        error = folder.string() + ": " + listError.message();
        return false;
    }
    for (const auto& [name, entry] : entries) {
        if (entry.is_directory()) {
            if (!ReadFolder(entry.path(), node[name], error)) {
                return false;
            }
        } else if (IsDataFile(entry.path())) {
            std::ifstream file(entry.path(), std::ios::binary);
            node[name] = nlohmann::json::parse(file, nullptr, false);
            if (node[name].is_discarded()) {
                error = entry.path().string() + ": not JSON";
                return false;
            }
        }
    }
    return true;
}

bool WriteFolder(const nlohmann::json& node, const fs::path& folder, const std::string& pointer, std::string& error) {
    if (!node.is_object()) {
        error = pointer + ": a folder of the patched assets is no longer an object";
        return false;
    }
    fs::create_directories(folder);
    for (const auto& [name, value] : node.items()) {
        const fs::path path = folder / name;
        std::string childPointer = pointer;
        childPointer += '/';
        childPointer += name;
        if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos) {
            error = childPointer + ": not a file name";
            return false;
        }
        if (!IsDataFile(path)) {
            if (!WriteFolder(value, path, childPointer, error)) {
                return false;
            }
            continue;
        }
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file << value.dump(2) << "\n";
        if (!file) {
            error = path.string() + ": cannot be written";
            return false;
        }
    }
    return true;
}

} // namespace

bool AssetTree::Read(const fs::path& root, nlohmann::json& tree, std::string& error) {
    tree = nlohmann::json::object();
    for (const char* folder : Folders) {
        if (!ReadFolder(root / folder, tree[folder], error)) {
            return false;
        }
    }
    return true;
}

bool AssetTree::WriteCopy(const nlohmann::json& tree, const fs::path& source, const fs::path& target,
                          std::string& error) {
    std::error_code copyError;
    fs::copy(source, target, fs::copy_options::recursive, copyError);
    if (copyError) {
        error = target.string() + ": " + copyError.message();
        return false;
    }
    for (const char* folder : Folders) {
        // A template the patch removed must be gone from the copy too.
        fs::remove_all(target / folder);
        if (!tree.contains(folder)) {
            error = std::string("/") + folder + ": the patch removed the whole folder";
            return false;
        }
        if (!WriteFolder(tree.at(folder), target / folder, std::string("/") + folder, error)) {
            return false;
        }
    }
    return true;
}

} // namespace report
