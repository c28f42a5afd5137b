/*
 * Hands out effect pools by their position in the authored list, and answers a bad index with an
 * error line and an empty reference.
 */
#include "utils/FXPools.h"

#include "utils/FXPool.h"

#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/data/FieldVisitor.h"

#include <cstddef>
#include <string>

namespace nestwild::utils {

void FXPools::Reflect(engine::FieldVisitor& visitor) {
    MonoSingleton::Reflect(visitor);
    visitor.Field("_pools", _pools);
}

engine::Ref<FXPool> FXPools::GetPool(int index) const {
    // The sign is tested before the cast, which would turn -1 into a huge unsigned value.
    if (index < 0 || static_cast<std::size_t>(index) >= _pools.size()) {
        engine::Log::Error("FXPools on " + Owner().Name() + " has no pool " + std::to_string(index) + " (it has " +
                           std::to_string(_pools.size()) + ")");
        return {};
    }
    return _pools[static_cast<std::size_t>(index)];
}

} // namespace nestwild::utils
