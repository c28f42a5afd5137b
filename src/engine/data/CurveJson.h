#pragma once

#include "engine/math/Curve.h"

#include <string>
#include <string_view>

namespace engine {

class JsonValue;

// The authored form of a curve: a preset name ("easeIn"), or a list of keys,
// each either [time, value, inTangent, outTangent] or {"time", "value",
// "inTangent", "outTangent"} (tangents default to 0). Times must increase.
// On failure `curve` is left alone and `error` says where, as a JSON pointer
// relative to the curve ("/2/1: expected a number").
bool ReadCurve(const JsonValue& json, Curve& curve, std::string& error);
// The same from a whole JSON text (tests, tools).
bool CurveFromJsonText(std::string_view text, Curve& curve, std::string& error);

} // namespace engine
