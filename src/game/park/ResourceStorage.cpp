/*
 * Offers one of the storage's assistant points at random, picked anew on each call.
 */
#include "park/ResourceStorage.h"

#include "engine/base/Random.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldVisitor.h"

namespace nestwild::park {

void ResourceStorage::Reflect(engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_assistantPoints", _assistantPoints);
}

engine::Transform* ResourceStorage::AssistantPoint() const {
    if (_assistantPoints.empty()) {
        return nullptr;
    }
    // The result can be null even for a filled list, when the picked reference is dead, so callers
    // have to check it.
    const int index = engine::Random::Between(0, static_cast<int>(_assistantPoints.size()));
    return _assistantPoints[static_cast<std::size_t>(index)].Get();
}

} // namespace nestwild::park
