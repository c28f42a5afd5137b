#include "engine/core/LoadError.h"

namespace engine {

namespace {

// Authored text reaches the message (keys, names, values): a newline or another
// control character in it would split one error into lines that read as others.
std::string OnOneLine(const std::string& text) {
    static constexpr char Hex[] = "0123456789abcdef";
    std::string line;
    line.reserve(text.size());
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n') {
            line += "\\n";
        } else if (c == '\r') {
            line += "\\r";
        } else if (c == '\t') {
            line += "\\t";
        } else if (byte < 0x20 || byte == 0x7f) {
            line += "\\x";
            line += Hex[byte >> 4];
            line += Hex[byte & 0xf];
        } else {
            line += c;
        }
    }
    return line;
}

std::string Compose(const LoadError& error) {
    if (error.line > 0) {
        return error.file + ":" + std::to_string(error.line) + ":" + std::to_string(error.column) + ": " +
               error.message;
    }
    if (error.file.empty()) {
        return error.message;
    }
    if (error.pointer.empty()) {
        return error.file + ": " + error.message;
    }
    return error.file + ": " + error.pointer + ": " + error.message;
}

} // namespace

std::string LoadError::Text() const {
    return OnOneLine(Compose(*this));
}

} // namespace engine
