#include "engine/data/JsonValue.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

const Json& Node(const void* node) {
    return *static_cast<const Json*>(node);
}

} // namespace

JsonValue::Type JsonValue::GetType() const {
    const Json& json = Node(_node);
    switch (json.type()) {
    case Json::value_t::null:
        return Type::NULL_VALUE;
    case Json::value_t::boolean:
        return Type::BOOLEAN;
    case Json::value_t::number_integer:
        return Type::INTEGER;
    case Json::value_t::number_unsigned:
        // The library stores a non-negative literal as unsigned. Above 9223372036854775807 it
        // would not survive the read as int64, so 9223372036854775808 is a NUMBER while 5 stays an
        // INTEGER.
        return json.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
                   ? Type::INTEGER
                   : Type::NUMBER;
    case Json::value_t::number_float:
        return Type::NUMBER;
    case Json::value_t::string:
        return Type::STRING;
    case Json::value_t::array:
        return Type::ARRAY;
    case Json::value_t::object:
        return Type::OBJECT;
    default:
        // Binary values and the parser's "discarded" marker never come out of a parse of text.
        return Type::NULL_VALUE;
    }
}

bool JsonValue::AsBool() const {
    return Node(_node).get<bool>();
}

std::int64_t JsonValue::AsInteger() const {
    assert(IsInteger());
    return Node(_node).get<std::int64_t>();
}

namespace {

// Halfway between the largest float and the next power of two: every double
// below it rounds to a finite float, the largest one included. The writer prints
// that largest float in its shortest digits, 3.4028235e38, which as a double lies
// just above it and must still read back.
constexpr double FloatRoundingLimit = 0x1.ffffffp+127;

} // namespace

bool JsonValue::IsFloat() const {
    return IsNumber() && std::abs(AsNumber()) < FloatRoundingLimit;
}

float JsonValue::AsFloat() const {
    assert(IsFloat());
    constexpr auto Largest = static_cast<double>(std::numeric_limits<float>::max());
    // Clamped first: a double past the largest float has no float to convert to.
    return static_cast<float>(std::clamp(AsNumber(), -Largest, Largest));
}

double JsonValue::AsNumber() const {
    // Integers convert here as well, so 3 reads as 3.0, which is why IsNumber accepts both types.
    return Node(_node).get<double>();
}

const std::string& JsonValue::AsString() const {
    return Node(_node).get_ref<const std::string&>();
}

std::size_t JsonValue::Size() const {
    const Json& json = Node(_node);
    // The library gives a scalar the size 1, so strings and numbers are answered with 0 here.
    return json.is_array() || json.is_object() ? json.size() : 0;
}

JsonValue JsonValue::operator[](std::size_t index) const {
    // The index is not range checked, so callers stay below Size().
    return JsonValue(&Node(_node)[index]);
}

std::optional<JsonValue> JsonValue::Find(std::string_view key) const {
    const Json& json = Node(_node);
    if (!json.is_object()) {
        return std::nullopt;
    }
    // Members are few; ordered_json searches its member list in order.
    for (auto it = json.begin(); it != json.end(); ++it) {
        if (it.key() == key) {
            return JsonValue(&it.value());
        }
    }
    return std::nullopt;
}

std::vector<JsonValue::Member> JsonValue::Members() const {
    std::vector<Member> members;
    const Json& json = Node(_node);
    if (!json.is_object()) {
        return members;
    }
    members.reserve(json.size());
    for (auto it = json.begin(); it != json.end(); ++it) {
        // The key is a view of the tree's own string, not a copy.
        members.push_back(Member{std::string_view(it.key()), JsonValue(&it.value())});
    }
    return members;
}

std::string_view JsonValue::Describe() const {
    switch (GetType()) {
    case Type::NULL_VALUE:
        return "null";
    case Type::BOOLEAN:
        return "a boolean";
    case Type::INTEGER:
        return "an integer";
    case Type::NUMBER:
        return "a number";
    case Type::STRING:
        return "a string";
    case Type::ARRAY:
        return "an array";
    case Type::OBJECT:
        return "an object";
    }
    return "a value";
}

} // namespace engine
