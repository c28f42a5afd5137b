#include "engine/data/CurveJson.h"

#include "engine/data/JsonDocument.h"
#include "engine/data/JsonValue.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <vector>

namespace engine {

namespace {

constexpr std::array<std::string_view, 4> KeyFields{"time", "value", "inTangent", "outTangent"};

std::array<float*, 4> FieldsOf(Keyframe& key) {
    return {&key.time, &key.value, &key.inTangent, &key.outTangent};
}

bool ReadNumber(const JsonValue& node, const std::string& where, float& out, std::string& error) {
    if (!node.IsFloat()) {
        error = where + ": expected a number that fits a float";
        return false;
    }
    out = node.AsFloat();
    return true;
}

bool ReadArrayKey(const JsonValue& node, const std::string& where, Keyframe& key, std::string& error) {
    if (node.Size() != 4) {
        error = where + ": expected [time, value, inTangent, outTangent]";
        return false;
    }
    const std::array<float*, 4> fields = FieldsOf(key);
    for (std::size_t i = 0; i < 4; ++i) {
        if (!ReadNumber(node[i], where + "/" + std::to_string(i), *fields[i], error)) {
            return false;
        }
    }
    return true;
}

bool ReadObjectKey(const JsonValue& node, const std::string& where, Keyframe& key, std::string& error) {
    const std::array<float*, 4> fields = FieldsOf(key);
    for (const JsonValue::Member& member : node.Members()) {
        const auto* known = std::find(KeyFields.begin(), KeyFields.end(), member.key);
        if (known == KeyFields.end()) {
            error = where + ": unknown key field \"" + std::string(member.key) + "\"";
            return false;
        }
        const std::string memberWhere = where + "/" + std::string(member.key);
        if (!ReadNumber(member.value, memberWhere, *fields[static_cast<std::size_t>(known - KeyFields.begin())],
                        error)) {
            return false;
        }
    }
    if (!node.Find("time") || !node.Find("value")) {
        error = where + ": a key needs \"time\" and \"value\"";
        return false;
    }
    return true;
}

bool ReadKey(const JsonValue& node, const std::string& where, Keyframe& key, std::string& error) {
    if (node.IsArray()) {
        return ReadArrayKey(node, where, key, error);
    }
    if (node.IsObject()) {
        return ReadObjectKey(node, where, key, error);
    }
    error = where + ": expected a key as a list or an object";
    return false;
}

bool ReadKeys(const JsonValue& list, std::vector<Keyframe>& keys, std::string& error) {
    if (list.Size() == 0) {
        error = "a curve needs at least one key";
        return false;
    }
    for (std::size_t i = 0; i < list.Size(); ++i) {
        const std::string where = "/" + std::to_string(i);
        Keyframe key;
        if (!ReadKey(list[i], where, key, error)) {
            return false;
        }
        // Authored keys are written in order; one out of place is a typo, not a wish.
        if (!keys.empty() && key.time <= keys.back().time) {
            error = where + "/time: key times must increase";
            return false;
        }
        keys.push_back(key);
    }
    return true;
}

} // namespace

bool ReadCurve(const JsonValue& json, Curve& curve, std::string& error) {
    if (json.IsString()) {
        std::optional<Curve> preset = Curve::Preset(json.AsString());
        if (!preset) {
            error = "unknown curve preset \"" + json.AsString() + "\" (linear, easeInOut, easeIn, easeOut, constant)";
            return false;
        }
        curve = std::move(*preset);
        return true;
    }
    if (!json.IsArray()) {
        error = "expected a curve preset name or a list of keys";
        return false;
    }
    std::vector<Keyframe> keys;
    if (!ReadKeys(json, keys, error)) {
        return false;
    }
    curve = Curve::FromKeys(std::move(keys));
    return true;
}

bool CurveFromJsonText(std::string_view text, Curve& curve, std::string& error) {
    JsonDocument document;
    if (JsonDocument::Parse("curve", text, document)) {
        error = "not valid JSON";
        return false;
    }
    return ReadCurve(document.Root(), curve, error);
}

} // namespace engine
