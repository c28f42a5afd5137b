#pragma once

namespace engine {

// One key of a Curve. Tangents are slopes (value per unit of time): the curve
// arrives at the key with `inTangent` and leaves it with `outTangent`.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    bool operator==(const Keyframe&) const = default;
};

} // namespace engine
