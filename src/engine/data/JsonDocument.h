#pragma once

#include "engine/base/Result.h"
#include "engine/core/LoadError.h"
#include "engine/data/JsonValue.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

// The parse stage: JSON text into a tree, members kept in file order.
class JsonDocument {
public:
    JsonDocument();
    ~JsonDocument();
    JsonDocument(JsonDocument&&) noexcept;
    JsonDocument& operator=(JsonDocument&&) noexcept;

    // No scene or template comes near this; deeper text is refused unparsed.
    static constexpr int MaxDepth = 256;

    // Malformed text gives an error with its line and column, as do nesting past
    // MaxDepth and numbers too large for a double; `file` only labels errors.
    static Result<JsonDocument, LoadError> Parse(std::string file, std::string_view text);

    const std::string& File() const { return _file; }
    JsonValue Root() const;

private:
    struct Tree;
    std::unique_ptr<Tree> _tree;
    std::string _file;
};

} // namespace engine
