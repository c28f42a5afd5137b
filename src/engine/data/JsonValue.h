#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class JsonDocument;

// A read-only view of one value of a parsed JsonDocument, valid while the
// document lives. It keeps the JSON library out of every header: the loader's
// stages are written against this view.
class JsonValue {
public:
    enum class Type { NULL_VALUE, BOOLEAN, INTEGER, NUMBER, STRING, ARRAY, OBJECT };

    struct Member;

    Type GetType() const;
    bool IsNull() const { return GetType() == Type::NULL_VALUE; }
    bool IsBool() const { return GetType() == Type::BOOLEAN; }
    // Integers that fit a signed 64-bit value; larger ones read as numbers.
    bool IsInteger() const { return GetType() == Type::INTEGER; }
    bool IsNumber() const { return GetType() == Type::INTEGER || GetType() == Type::NUMBER; }
    // A number a float field can take: converting one past the float range is
    // undefined, and in practice an infinity that no file can hold again.
    bool IsFloat() const;
    // The nearest float, for a value that IsFloat.
    float AsFloat() const;
    bool IsString() const { return GetType() == Type::STRING; }
    bool IsArray() const { return GetType() == Type::ARRAY; }
    bool IsObject() const { return GetType() == Type::OBJECT; }

    // Each of these expects the matching type.
    bool AsBool() const;
    std::int64_t AsInteger() const;
    double AsNumber() const;
    const std::string& AsString() const;

    // Elements of an array or members of an object.
    std::size_t Size() const;
    JsonValue operator[](std::size_t index) const;
    std::optional<JsonValue> Find(std::string_view key) const;
    // Members of an object, in file order.
    std::vector<Member> Members() const;

    // "a string", "an array", ...: the second half of "expected X, got Y".
    std::string_view Describe() const;

private:
    friend class JsonDocument;
    explicit JsonValue(const void* node) : _node(node) {}

    // The library's own value type, known only to JsonValue.cpp and JsonDocument.cpp.
    const void* _node;
};

struct JsonValue::Member {
    std::string_view key;
    JsonValue value;
};

} // namespace engine
