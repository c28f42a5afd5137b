#pragma once

#include "engine/core/Component.h"

namespace nestwild::utils {

// Keeps its object on start only with the chance `chanceOfStaying` (0 to 1):
// decorations that vary from one park to the next.
class DestroyWithChance : public engine::Component {
public:
    float chanceOfStaying = 0.5f;

    void Reflect(engine::FieldVisitor& visitor) override;
    void OnStart() override;
};

} // namespace nestwild::utils
