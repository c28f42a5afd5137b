#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/routines/Routine.h"

#include <vector>

namespace engine {
class ParticleEffect;
}

namespace nestwild::utils {

// A fixed set of effects, each on a scene object of its own, played at a world
// position and switched off again after the life time. An effect is free while
// its object is inactive in the hierarchy; nothing else is tracked, so the pool
// can never disagree with what the player sees.
class FXPool : public engine::Component {
public:
    void Reflect(engine::FieldVisitor& visitor) override;
    void OnStart() override;

    // Plays the first free effect at `worldPos`. When every effect is busy the
    // request is dropped: the pool never grows and never cuts a playing effect short.
    void GetFreeParticles(engine::Vector3 worldPos);

private:
    // Runs on the dispatcher, so that switching the pool's own object off does not
    // leave an effect switched on for ever.
    static engine::Routine Lifecycle(engine::Ref<engine::ParticleEffect> particle, engine::Vector3 worldPos,
                                     float lifeTime);

    std::vector<engine::Ref<engine::ParticleEffect>> _particles;
    float _lifeTime = 0.0f;
};

} // namespace nestwild::utils
