/*
 * Loads the authored folders into one JSON document and writes such a document back as files. Read
 * and WriteCopy both go through the names in Folders, handing each to ReadFolder or WriteFolder,
 * which call themselves for subfolders. When writing, the name alone tells the two kinds of entry
 * apart: a .json entry is a file, anything else must be a folder.
 */
#include "AssetTree.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <map>

namespace report {

namespace {

namespace fs = std::filesystem;

// Case matters, and a name that is just ".json" has no extension.
bool IsDataFile(const fs::path& path) {
    return path.extension() == ".json";
}

// Files without the .json extension are left out of the document, so WriteCopy, which rebuilds
// these folders from it, does not carry them over.
engine::Result<nlohmann::json, std::string> ReadFolder(const fs::path& folder) {
    nlohmann::json node = nlohmann::json::object();
    // Sorted, so the document (and whatever is written from it) never depends on
    // the order the file system lists entries in.
    std::map<std::string, fs::directory_entry> entries;
    // A folder that cannot be opened gives an end iterator: the loop runs zero times and the error
    // is picked up after it.
    std::error_code listError;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, listError)) {
        entries.emplace(entry.path().filename().string(), entry);
    }
    if (listError) {
        return engine::Failure(folder.string() + ": " + listError.message());
    }
    for (const auto& [name, entry] : entries) {
        if (entry.is_directory()) {
            engine::Result<nlohmann::json, std::string> child = ReadFolder(entry.path());
            if (!child) {
                return engine::Failure(std::move(child).Error());
            }
            node[name] = std::move(*child);
        } else if (IsDataFile(entry.path())) {
            std::ifstream file(entry.path(), std::ios::binary);
            // The false turns exceptions off: bad text gives a discarded value instead. A file
            // that cannot be opened ends the same way, since an empty stream is not JSON.
            node[name] = nlohmann::json::parse(file, nullptr, false);
            if (node[name].is_discarded()) {
                return engine::Failure(entry.path().string() + ": not JSON");
            }
        }
    }
    return node;
}

// The pointer is the node's place in the document and serves the messages: "Items" inside
// "/templates" becomes "/templates/Items".
engine::Result<void, std::string> WriteFolder(const nlohmann::json& node, const fs::path& folder,
                                              const std::string& pointer) {
    // A patch can put any value where a folder was. items() would also walk an array, with names
    // such as "0", so this has to stop it.
    if (!node.is_object()) {
        return engine::Failure(pointer + ": a folder of the patched assets is no longer an object");
    }
    fs::create_directories(folder);
    for (const auto& [name, value] : node.items()) {
        const fs::path path = folder / name;
        std::string childPointer = pointer;
        childPointer += '/';
        childPointer += name;
        // Names can come from a patch. One with a slash or ".." would lead out of the folder, so
        // it is refused before anything is written under it.
        if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos) {
            return engine::Failure(childPointer + ": not a file name");
        }
        if (!IsDataFile(path)) {
            if (engine::Result<void, std::string> written = WriteFolder(value, path, childPointer); !written) {
                return written;
            }
            continue;
        }
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file << value.dump(2) << "\n";
        if (!file) {
            return engine::Failure(path.string() + ": cannot be written");
        }
    }
    return {};
}

} // namespace

engine::Result<nlohmann::json, std::string> AssetTree::Read(const fs::path& root) {
    nlohmann::json tree = nlohmann::json::object();
    for (const char* folder : Folders) {
        engine::Result<nlohmann::json, std::string> node = ReadFolder(root / folder);
        if (!node) {
            return engine::Failure(std::move(node).Error());
        }
        tree[folder] = std::move(*node);
    }
    return tree;
}

engine::Result<void, std::string> AssetTree::WriteCopy(const nlohmann::json& tree, const fs::path& source,
                                                       const fs::path& target) {
    std::error_code copyError;
    // No overwrite option is given, so a file that already exists at the target makes the copy
    // fail.
    fs::copy(source, target, fs::copy_options::recursive, copyError);
    if (copyError) {
        return engine::Failure(target.string() + ": " + copyError.message());
    }
    for (const char* folder : Folders) {
        // A template the patch removed must be gone from the copy too.
        fs::remove_all(target / folder);
        // Tested first, because at() throws on a missing key.
        if (!tree.contains(folder)) {
            return engine::Failure(std::string("/") + folder + ": the patch removed the whole folder");
        }
        if (engine::Result<void, std::string> written =
                WriteFolder(tree.at(folder), target / folder, std::string("/") + folder);
            !written) {
            return written;
        }
    }
    return {};
}

} // namespace report
