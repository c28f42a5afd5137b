#include "utils/FXPool.h"

#include "engine/animation/ParticleEffect.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldVisitor.h"
#include "engine/routines/Dispatcher.h"
#include "engine/routines/RoutineWait.h"

namespace nestwild::utils {

void FXPool::Reflect(engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_particles", _particles);
    visitor.Field("_lifeTime", _lifeTime);
}

void FXPool::OnStart() {
    for (const engine::Ref<engine::ParticleEffect>& particle : _particles) {
        if (engine::ParticleEffect* effect = particle.Get(); effect != nullptr && effect->Owner().ActiveInTree()) {
            effect->Owner().SetActive(false);
        }
    }
}

void FXPool::GetFreeParticles(engine::Vector3 worldPos) {
    for (const engine::Ref<engine::ParticleEffect>& particle : _particles) {
        engine::ParticleEffect* effect = particle.Get();
        // A destroyed effect is neither free nor busy: it is skipped.
        if (effect != nullptr && !effect->Owner().ActiveInTree()) {
            engine::Dispatcher::Run(Scheduler(), &FXPool::Lifecycle, particle, worldPos, _lifeTime);
            return;
        }
    }
}

engine::Routine FXPool::Lifecycle(engine::Ref<engine::ParticleEffect> particle, engine::Vector3 worldPos,
                                  float lifeTime) {
    // This first step runs inside GetFreeParticles: the effect is busy before the
    // request returns, so a second request in the same frame takes the next one.
    particle->GetTransform().SetPosition(worldPos);
    particle->Owner().SetActive(true);
    particle->Play();

    co_await engine::Seconds(lifeTime);

    // The scene may have been unloaded while the effect played.
    if (engine::ParticleEffect* effect = particle.Get()) {
        effect->Stop();
        effect->Owner().SetActive(false);
    }
}

} // namespace nestwild::utils
