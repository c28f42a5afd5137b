/*
 * Makes a single random roll on start and destroys the owning object when the roll is above the
 * authored chance.
 */
#include "utils/DestroyWithChance.h"

#include "engine/base/Random.h"
#include "engine/core/Objects.h"
#include "engine/data/FieldVisitor.h"

namespace nestwild::utils {

void DestroyWithChance::Reflect(engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("chanceOfStaying", chanceOfStaying);
}

void DestroyWithChance::OnStart() {
    // With a chance of 0.3, a roll of 0.8 removes the object.
    if (engine::Random::Unit() > chanceOfStaying) {
        engine::Destroy(Owner());
    }
}

} // namespace nestwild::utils
