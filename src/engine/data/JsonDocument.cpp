#include "engine/data/JsonDocument.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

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

bool StartsNumber(char c) {
    return c == '-' || (c >= '0' && c <= '9');
}

bool InNumber(char c) {
    return StartsNumber(c) || c == '+' || c == '.' || c == 'e' || c == 'E';
}

// A number the library would refuse as too large for a double (1e400) is named
// here, where its position is known; the library reports it with none.
std::optional<std::string> CheckNumber(std::string_view token) {
    const std::string text(token);
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (end == text.c_str() + text.size() && std::isinf(value)) {
        return "the number " + text + " is too large";
    }
    return std::nullopt;
}

// Walks the text once before the library parses it, outside strings only: a
// document nested deeper than any scene needs is refused before anything
// recursive (the parse, the checks after it, the tree's destruction) sees it.
Result<void, LoadError> ScanText(const std::string& file, std::string_view text) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        std::optional<std::string> problem;
        std::size_t at = i;
        if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            if (++depth > JsonDocument::MaxDepth) {
                problem = "nested deeper than " + std::to_string(JsonDocument::MaxDepth) + " levels";
            }
        } else if (c == '}' || c == ']') {
            --depth;
        } else if (StartsNumber(c)) {
            std::size_t end = i;
            while (end < text.size() && InNumber(text[end])) {
                ++end;
            }
            problem = CheckNumber(text.substr(i, end - i));
            i = end - 1;
        }
        if (problem) {
            LoadError failure{file, "", std::move(*problem)};
            LineAndColumn(text, at + 1, failure.line, failure.column);
            return Failure(std::move(failure));
        }
    }
    return {};
}

} // namespace

JsonDocument::JsonDocument() : _tree(std::make_unique<Tree>()) {}
JsonDocument::~JsonDocument() = default;
JsonDocument::JsonDocument(JsonDocument&&) noexcept = default;
JsonDocument& JsonDocument::operator=(JsonDocument&&) noexcept = default;

Result<JsonDocument, LoadError> JsonDocument::Parse(std::string file, std::string_view text) {
    if (Result<void, LoadError> scanned = ScanText(file, text); !scanned) {
        return Failure(std::move(scanned).Error());
    }
    JsonDocument document;
    document._file = file;
    try {
        document._tree->root = nlohmann::ordered_json::parse(text.begin(), text.end());
    } catch (const nlohmann::ordered_json::parse_error& error) {
        LoadError failure{std::move(file), "", StripPrefix(error.what())};
        LineAndColumn(text, error.byte, failure.line, failure.column);
        return Failure(std::move(failure));
    } catch (const nlohmann::ordered_json::exception& error) {
        return Failure(LoadError{std::move(file), "", StripPrefix(error.what())});
    }
    return document;
}

JsonValue JsonDocument::Root() const {
    return JsonValue(&_tree->root);
}

} // namespace engine
