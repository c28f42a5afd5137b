#pragma once

namespace nestwild::services {

// The game's shared numeric tolerance. A joystick vector whose squared length is
// not above Epsilon counts as no input.
struct Constants {
    static constexpr float Epsilon = 0.001f;
};

} // namespace nestwild::services
