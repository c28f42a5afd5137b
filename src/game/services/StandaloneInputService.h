#pragma once

#include "services/InputService.h"

namespace nestwild::services {

// On the desktop the joystick wins whenever it is moved at all; with the joystick
// at rest the arrow keys (and WASD) steer.
class StandaloneInputService final : public InputService {
public:
    engine::Vector2 Axis() const override;

private:
    static engine::Vector2 KeyboardAxis();
};

} // namespace nestwild::services
