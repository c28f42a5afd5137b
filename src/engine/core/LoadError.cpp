#include "engine/core/LoadError.h"

namespace engine {

std::string LoadError::Text() const {
    if (line > 0) {
        return file + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + message;
    }
    if (file.empty()) {
        return message;
    }
    if (pointer.empty()) {
        return file + ": " + message;
    }
    return file + ": " + pointer + ": " + message;
}

} // namespace engine
