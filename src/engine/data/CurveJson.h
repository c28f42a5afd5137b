#pragma once

#include "engine/base/Result.h"
#include "engine/math/Curve.h"

#include <string>
#include <string_view>

namespace engine {

class JsonValue;

// The authored form of a curve: a preset name ("easeIn"), or a list of keys,
// each either [time, value, inTangent, outTangent] or {"time", "value",
// "inTangent", "outTangent"} (tangents default to 0). Times must increase.
// The error says where, as a JSON pointer relative to the curve ("/2/1:
// expected a number").
Result<Curve, std::string> ReadCurve(const JsonValue& json);
// The same from a whole JSON text (tests, tools).
Result<Curve, std::string> CurveFromJsonText(std::string_view text);

} // namespace engine
