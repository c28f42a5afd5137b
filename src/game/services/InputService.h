#pragma once

#include "services/IInputService.h"

namespace nestwild::services {

// Shared by the phone and the desktop variants: the names of the virtual controls
// that the on-screen joystick and buttons drive.
class InputService : public IInputService {
public:
    static constexpr const char* Horizontal = "Horizontal";
    static constexpr const char* Vertical = "Vertical";
    static constexpr const char* FireButton = "Fire";

    bool IsAttackButtonUp() const override;

protected:
    // The virtual-input axes alone, as the on-screen joystick sets them.
    static engine::Vector2 VirtualAxis();
};

} // namespace nestwild::services
