// The authored form of a curve, kept apart from Curve.cpp so that only this file
// pays for the JSON parser.

#include "engine/animation/Curve.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace engine {

namespace {

using Json = nlohmann::json;

// Same order as the pointer arrays in the two key readers. ReadObjectKey uses a name's index here
// to pick the field, so reordering one side alone would store values in the wrong member.
constexpr const char* KeyFields[] = {"time", "value", "inTangent", "outTangent"};

// Accepts integers as well as fractions; on failure out keeps its old value and error names the
// place.
bool ReadNumber(const Json& node, const std::string& where, float& out, std::string& error) {
    if (!node.is_number()) {
        error = where + ": expected a number";
        return false;
    }
    out = node.get<float>();
    return true;
}

// Positional form, with all four numbers required. A bad third number in the second key is
// reported at "/1/2", since both indices count from zero.
bool ReadArrayKey(const Json& node, const std::string& where, Keyframe& key, std::string& error) {
    if (node.size() != 4) {
        error = where + ": expected [time, value, inTangent, outTangent]";
        return false;
    }
    float* fields[] = {&key.time, &key.value, &key.inTangent, &key.outTangent};
    for (std::size_t i = 0; i < 4; ++i) {
        if (!ReadNumber(node[i], where + "/" + std::to_string(i), *fields[i], error)) {
            return false;
        }
    }
    return true;
}

bool ReadObjectKey(const Json& node, const std::string& where, Keyframe& key, std::string& error) {
    float* fields[] = {&key.time, &key.value, &key.inTangent, &key.outTangent};
    for (const auto& [name, value] : node.items()) {
        // name is a std::string, so the comparison with each literal is by text, not by pointer.
        const auto* known = std::find(std::begin(KeyFields), std::end(KeyFields), name);
        if (known == std::end(KeyFields)) {
            error = where + ": unknown key field \"" + name + "\"";
            return false;
        }
        if (!ReadNumber(value, where + "/" + name, *fields[known - std::begin(KeyFields)], error)) {
            return false;
        }
    }
    // Checked after the loop because fields may come in any order. Tangents may be left out and
    // then keep what Keyframe starts with.
    if (!node.contains("time") || !node.contains("value")) {
        error = where + ": a key needs \"time\" and \"value\"";
        return false;
    }
    return true;
}

// On failure keys may already hold the entries before the bad one, so the caller must discard it.
bool ReadKeys(const Json& list, std::vector<Keyframe>& keys, std::string& error) {
    if (list.empty()) {
        error = "a curve needs at least one key";
        return false;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string where = "/" + std::to_string(i);
        Keyframe key;
        const Json& node = list[i];
        if (node.is_array()) {
            if (!ReadArrayKey(node, where, key, error)) {
                return false;
            }
        } else if (node.is_object()) {
            if (!ReadObjectKey(node, where, key, error)) {
                return false;
            }
        } else {
            error = where + ": expected a key as a list or an object";
            return false;
        }
        // Authored keys are written in order; one out of place is a typo, not a wish.
        if (!keys.empty() && key.time <= keys.back().time) {
            // Equal times fail as well: 0, 1, 1 stops at "/2/time". The comparison is on floats,
            // so times that differ only beyond float precision count as equal.
            error = where + "/time: key times must increase";
            return false;
        }
        keys.push_back(key);
    }
    return true;
}

} // namespace

// The text is either a JSON string naming a preset or a list of keys. curve is assigned only on
// success, so the caller keeps its old curve when this returns false.
bool Curve::FromJsonText(std::string_view text, Curve& curve, std::string& error) {
    // The last argument turns exceptions off; bad text gives a discarded value instead of a throw.
    const Json root = Json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded()) {
        error = "not valid JSON";
        return false;
    }
    if (root.is_string()) {
        std::optional<Curve> preset = Preset(root.get<std::string>());
        if (!preset) {
            error = "unknown curve preset \"" + root.get<std::string>() +
                    "\" (linear, easeInOut, easeIn, easeOut, constant)";
            return false;
        }
        curve = std::move(*preset);
        return true;
    }
    if (!root.is_array()) {
        error = "expected a curve preset name or a list of keys";
        return false;
    }
    std::vector<Keyframe> keys;
    if (!ReadKeys(root, keys, error)) {
        return false;
    }
    curve = FromKeys(std::move(keys));
    return true;
}

} // namespace engine
