#pragma once

#include "engine/data/BuildPlan.h"

#include <string_view>

namespace nestwild::boot {

// Authored values of a validated component, read by the game's whole-scene checks.
inline const engine::PlanValue* PlanFieldOf(const engine::ComponentPlan& component, std::string_view name) {
    for (const engine::PlanField& field : component.fields) {
        if (field.name == name) {
            return &field.value;
        }
    }
    return nullptr;
}

} // namespace nestwild::boot
