#pragma once

#include "services/InputService.h"

namespace nestwild::services {

// On a phone only the on-screen joystick steers; the keyboard is never read.
class MobileInputService final : public InputService {
public:
    engine::Vector2 Axis() const override { return StickAxis(); }
};

} // namespace nestwild::services
