/*
 * Asks a pool for an effect at the position of an authored transform. Reflect exposes both actions
 * by name, and the pool can be swapped between calls.
 */
#include "utils/LvlUpFXController.h"

#include "utils/FXPool.h"

#include "engine/core/Transform.h"
#include "engine/data/FieldVisitor.h"

namespace nestwild::utils {

void LvlUpFXController::Reflect(engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_lvlUpsPool", _lvlUpsPool);
    visitor.Field("_fxPlace", _fxPlace);
    visitor.Method("SetPool", &LvlUpFXController::SetPool);
    visitor.Method("LvlUp", &LvlUpFXController::LvlUp);
}

void LvlUpFXController::SetPool(engine::Ref<FXPool> fXPool) {
    _lvlUpsPool = fXPool;
}

void LvlUpFXController::LvlUp() {
    // The place is read on each call, so moving the transform moves the next effect.
    _lvlUpsPool->GetFreeParticles(_fxPlace->Position());
}

} // namespace nestwild::utils
