#pragma once

#include "engine/math/Keyframe.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A designer's shape over time (a scale pop, a fade), authored as keys with
// tangents. Between two keys it is the cubic Hermite spline through their values
// with their tangents; before the first key it holds the first value, after the
// last key the last one. A curve without keys is 0 everywhere.
class Curve {
public:
    Curve() = default;

    // Keys in any order; they are sorted by time. Keys sharing a time make a jump:
    // the later one holds from that time on.
    static Curve FromKeys(std::vector<Keyframe> keys);

    // Named shapes from 0 to 1 over one second:
    //   "linear"    (0,0)-(1,1), tangents 1: exactly t;
    //   "easeInOut" (0,0)-(1,1), tangents 0: 3t^2 - 2t^3, slow at both ends;
    //   "easeIn"    (0,0) tangent 0 to (1,1) tangent 2: t^2, slow start;
    //   "easeOut"   (0,0) tangent 2 to (1,1) tangent 0: 2t - t^2, slow end;
    //   "constant"  one key of value 1: 1 everywhere.
    static std::optional<Curve> Preset(std::string_view name);

    float Evaluate(float time) const;

    std::span<const Keyframe> Keys() const { return {_count <= InlineKeys ? _inline.data() : _spilled.data(), _count}; }
    bool operator==(const Curve&) const = default;

private:
    // A few keys are the common shape (a flight's arc, a pop); they sit in the
    // curve itself, next to whatever owns it, because a flight evaluates its curves
    // every frame and a separate block of keys is one more cache line each time.
    // Unused places stay zero, so equal keys make equal curves.
    static constexpr std::size_t InlineKeys = 4;

    std::uint32_t _count = 0;
    std::array<Keyframe, InlineKeys> _inline {};
    std::vector<Keyframe> _spilled; // all the keys, when there are more than fit inline
};

} // namespace engine
