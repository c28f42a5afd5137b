#include "AssetPatch.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace report {

namespace {

// The library's messages start with an identifier in brackets that tells a
// designer nothing.
std::string Reason(const nlohmann::json::exception& failure) {
    std::string text = failure.what();
    const std::size_t bracket = text.find("] ");
    if (bracket != std::string::npos) {
        text.erase(0, bracket + 2);
    }
    if (dynamic_cast<const nlohmann::json::out_of_range*>(&failure) != nullptr) {
        return "path does not exist (" + text + ")";
    }
    // The only operation that fails this way; its text repeats the operation.
    if (dynamic_cast<const nlohmann::json::other_error*>(&failure) != nullptr) {
        return "the value there is not the one the test expects";
    }
    return text;
}

std::string Describe(const nlohmann::json& operation, std::size_t index) {
    const auto field = [&](const char* name) {
        return operation.is_object() && operation.contains(name) && operation.at(name).is_string()
                   ? operation.at(name).get<std::string>()
                   : std::string("?");
    };
    return "operation " + std::to_string(index + 1) + " (" + field("op") + " " + field("path") + ")";
}

} // namespace

engine::Result<nlohmann::json, std::string> AssetPatch::Read(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        return engine::Failure(file.string() + ": cannot be read");
    }
    nlohmann::json patch;
    try {
        patch = nlohmann::json::parse(stream);
    } catch (const nlohmann::json::parse_error& failure) {
        return engine::Failure(file.string() + ": not JSON (" + Reason(failure) + ")");
    }
    if (!patch.is_array()) {
        return engine::Failure(file.string() + ": a patch is a list of operations");
    }
    return patch;
}

engine::Result<void, std::string> AssetPatch::Apply(const nlohmann::json& patch, nlohmann::json& document) {
    // One operation at a time, so a failure can say which one it was.
    for (std::size_t i = 0; i < patch.size(); ++i) {
        try {
            document.patch_inplace(nlohmann::json::array({patch[i]}));
        } catch (const nlohmann::json::exception& failure) {
            return engine::Failure(Describe(patch[i], i) + ": " + Reason(failure));
        }
    }
    return {};
}

} // namespace report
