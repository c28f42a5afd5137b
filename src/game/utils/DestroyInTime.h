#pragma once

#include "engine/core/Component.h"

namespace nestwild::utils {

// Removes its object once it has lived longer than `lifeTime` seconds.
class DestroyInTime : public engine::Component {
public:
    float lifeTime = 2.0f;

    void Reflect(engine::FieldVisitor& visitor) override;
    void OnCreate() override;
    void OnUpdate() override;

private:
    float _lifeTimer = 0.0f;
};

} // namespace nestwild::utils
