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

    // The virtual-input axes alone, where the on-screen joystick publishes its
    // value: the one place anything reads the stick from.
    static engine::Vector2 StickAxis();
};

} // namespace nestwild::services
