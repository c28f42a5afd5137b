#include "engine/math/Curve.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

Curve Curve::FromKeys(std::vector<Keyframe> keys) {
    // Stable, so keys sharing a time keep the order they were written in.
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    Curve curve;
    curve._count = static_cast<std::uint32_t>(keys.size());
    if (keys.size() <= InlineKeys) {
        std::copy(keys.begin(), keys.end(), curve._inline.begin());
    } else {
        curve._spilled = std::move(keys);
    }
    return curve;
}

std::optional<Curve> Curve::Preset(std::string_view name) {
    if (name == "linear") {
        return FromKeys({{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}});
    }
    if (name == "easeInOut") {
        return FromKeys({{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    }
    if (name == "easeIn") {
        return FromKeys({{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 2.0f, 2.0f}});
    }
    if (name == "easeOut") {
        return FromKeys({{0.0f, 0.0f, 2.0f, 2.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    }
    if (name == "constant") {
        return FromKeys({{0.0f, 1.0f, 0.0f, 0.0f}});
    }
    return std::nullopt;
}

float Curve::Evaluate(float time) const {
    const std::span<const Keyframe> keys = Keys();
    if (keys.empty()) {
        return 0.0f;
    }
    // NaN fails every comparison below and would walk past the last key.
    if (std::isnan(time) || time <= keys.front().time) {
        return keys.front().value;
    }
    if (time >= keys.back().time) {
        return keys.back().value;
    }
    // The first key after `time`; the one before it starts the segment, so a
    // segment of zero length is never chosen.
    const auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& key) { return t < key.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float span = b.time - a.time;
    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Hermite basis on the unit interval; tangents are per second, so they are
    // scaled by the segment's length.
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

} // namespace engine
