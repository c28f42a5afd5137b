#include "engine/data/JsonDocument.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace engine {

struct JsonDocument::Tree {
    nlohmann::ordered_json root;
};

namespace {

// The library's message starts with its own tag and position ("[json.exception.parse_error.101]
// parse error at line 1, column 5: "); the loader gives the position itself, in its own form.
std::string StripPrefix(const std::string& what) {
    const std::size_t colon = what.find(": ");
    return colon == std::string::npos ? what : what.substr(colon + 2);
}

// `byte` is the library's count of bytes read when it stopped, so the offending
// character is the one before it.
void LineAndColumn(std::string_view text, std::size_t byte, int& line, int& column) {
    const std::size_t end = std::min(byte > 0 ? byte - 1 : 0, text.size());
    line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    column = static_cast<int>(end - lineStart) + 1;
}

} // namespace

JsonDocument::JsonDocument() : _tree(std::make_unique<Tree>()) {}
JsonDocument::~JsonDocument() = default;
JsonDocument::JsonDocument(JsonDocument&&) noexcept = default;
JsonDocument& JsonDocument::operator=(JsonDocument&&) noexcept = default;

std::optional<LoadError> JsonDocument::Parse(std::string file, std::string_view text, JsonDocument& document) {
    document._file = file;
    try {
        document._tree->root = nlohmann::ordered_json::parse(text.begin(), text.end());
    } catch (const nlohmann::ordered_json::parse_error& error) {
        LoadError failure{std::move(file), "", StripPrefix(error.what())};
        LineAndColumn(text, error.byte, failure.line, failure.column);
        return failure;
    } catch (const nlohmann::ordered_json::exception& error) {
        return LoadError{std::move(file), "", StripPrefix(error.what())};
    }
    return std::nullopt;
}

JsonValue JsonDocument::Root() const {
    return JsonValue(&_tree->root);
}

} // namespace engine
