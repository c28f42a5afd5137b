/*
 * Converts authored JSON into a Curve, or into a message that says where the input is wrong. A
 * string is looked up as a preset; a list is read key by key, each key through the reader for its
 * array or object form, and both forms fill the same Keyframe. The path in a message grows on the
 * way down, so the first failure is passed up with its text unchanged. The curve is built only
 * once the whole list has passed.
 */
#include "engine/data/CurveJson.h"

#include "engine/data/JsonDocument.h"
#include "engine/data/JsonValue.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace engine {

namespace {

constexpr std::array<std::string_view, 4> KeyFields{"time", "value", "inTangent", "outTangent"};

// The order must match KeyFields and the array form, because both readers pick the member by
// index. The pointers are good only while key lives.
std::array<float*, 4> FieldsOf(Keyframe& key) {
    return {&key.time, &key.value, &key.inTangent, &key.outTangent};
}

using Checked = Result<void, std::string>;

Failure<std::string> Refuse(std::string why) {
    return Failure(std::move(why));
}

Checked ReadNumber(const JsonValue& node, const std::string& where, float& out) {
    if (!node.IsFloat()) {
        return Refuse(where + ": expected a number that fits a float");
    }
    out = node.AsFloat();
    return {};
}

Checked ReadArrayKey(const JsonValue& node, const std::string& where, Keyframe& key) {
    if (node.Size() != 4) {
        return Refuse(where + ": expected [time, value, inTangent, outTangent]");
    }
    const std::array<float*, 4> fields = FieldsOf(key);
    for (std::size_t i = 0; i < 4; ++i) {
        if (Checked number = ReadNumber(node[i], where + "/" + std::to_string(i), *fields[i]); !number) {
            return number;
        }
    }
    return {};
}

// Fields may come in any order, and a tangent left out keeps the value the Keyframe started with.
Checked ReadObjectKey(const JsonValue& node, const std::string& where, Keyframe& key) {
    const std::array<float*, 4> fields = FieldsOf(key);
    for (const JsonValue::Member& member : node.Members()) {
        const auto* known = std::find(KeyFields.begin(), KeyFields.end(), member.key);
        if (known == KeyFields.end()) {
            return Refuse(where + ": unknown key field \"" + std::string(member.key) + "\"");
        }
        const std::string memberWhere = where + "/" + std::string(member.key);
        // The position in KeyFields selects the member: "inTangent" is found at 2, and fields[2]
        // points at key.inTangent.
        float& field = *fields[static_cast<std::size_t>(known - KeyFields.begin())];
        if (Checked number = ReadNumber(member.value, memberWhere, field); !number) {
            return number;
        }
    }
    // A missing time or value would otherwise pass unnoticed, since the loop only looks at members
    // that are present.
    if (!node.Find("time") || !node.Find("value")) {
        return Refuse(where + ": a key needs \"time\" and \"value\"");
    }
    return {};
}

Checked ReadKey(const JsonValue& node, const std::string& where, Keyframe& key) {
    if (node.IsArray()) {
        return ReadArrayKey(node, where, key);
    }
    if (node.IsObject()) {
        return ReadObjectKey(node, where, key);
    }
    return Refuse(where + ": expected a key as a list or an object");
}

Result<std::vector<Keyframe>, std::string> ReadKeys(const JsonValue& list) {
    // Refusing an empty list here means FromKeys is given at least one key.
    if (list.Size() == 0) {
        return Refuse("a curve needs at least one key");
    }
    std::vector<Keyframe> keys;
    for (std::size_t i = 0; i < list.Size(); ++i) {
        const std::string where = "/" + std::to_string(i);
        Keyframe key;
        if (Checked read = ReadKey(list[i], where, key); !read) {
            return Failure(std::move(read).Error());
        }
        // Authored keys are written in order; one out of place is a typo, not a wish.
        if (!keys.empty() && key.time <= keys.back().time) {
            // Equal times are refused too: with times 0, 0.5, 0.5 the third key fails at
            // "/2/time".
            return Refuse(where + "/time: key times must increase");
        }
        keys.push_back(key);
    }
    return keys;
}

} // namespace

Result<Curve, std::string> ReadCurve(const JsonValue& json) {
    if (json.IsString()) {
        std::optional<Curve> preset = Curve::Preset(json.AsString());
        if (!preset) {
            return Refuse("unknown curve preset \"" + json.AsString() +
                          "\" (linear, easeInOut, easeIn, easeOut, constant)");
        }
        return std::move(*preset);
    }
    if (!json.IsArray()) {
        return Refuse("expected a curve preset name or a list of keys");
    }
    Result<std::vector<Keyframe>, std::string> keys = ReadKeys(json);
    if (!keys) {
        // The two Result types differ in their value, so the error is moved out and wrapped again.
        return Failure(std::move(keys).Error());
    }
    return Curve::FromKeys(std::move(keys).Value());
}

Result<Curve, std::string> CurveFromJsonText(std::string_view text) {
    Result<JsonDocument, LoadError> document = JsonDocument::Parse("curve", text);
    if (!document) {
        return Refuse("not valid JSON");
    }
    // Root points into the tree that document owns, so document has to stay alive until ReadCurve
    // returns.
    return ReadCurve(document->Root());
}

} // namespace engine
