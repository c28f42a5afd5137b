#pragma once

#include "services/IService.h"

#include "engine/math/Vector2.h"

namespace nestwild::services {

// The two-axis steering input: x horizontal, y vertical, each in -1..1.
class IInputService : public IService {
public:
    virtual engine::Vector2 Axis() const = 0;
    // True in the frame in which the virtual button "Fire" is released.
    virtual bool IsAttackButtonUp() const = 0;
};

} // namespace nestwild::services
