#pragma once

#include "engine/base/Result.h"
#include "engine/core/LoadError.h"

namespace engine {
struct BuildPlan;
}

namespace nestwild::boot {

// A price is never below 0: spending a negative price would pay the player, so
// an authored one (a machine's, an upgrade's) fails the scene's load instead.
class AuthoredPriceCheck {
public:
    static engine::Result<void, engine::LoadError> CheckScene(const engine::BuildPlan& plan);
};

} // namespace nestwild::boot
