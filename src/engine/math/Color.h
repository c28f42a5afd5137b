#pragma once

namespace engine {

// Linear RGBA, each channel 0 to 1, as authored in files ([r, g, b, a]). The
// default is opaque black; equality is exact, for colours copied, not computed.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    bool operator==(const Color&) const = default;
};

} // namespace engine
