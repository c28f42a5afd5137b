/*
 * Picks a random index on start, switches that model on and keeps the index for later lookups.
 * With an empty list it logs an error and the index stays at -1.
 */
#include "utils/ModelActivator.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/data/FieldVisitor.h"

namespace nestwild::utils {

void ModelActivator::Reflect(engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_models", _models);
}

void ModelActivator::OnStart() {
    if (_models.empty()) {
        engine::Log::Error("ModelActivator on '" + Owner().Name() + "' has no models to choose from");
        return;
    }
    // The lookup below relies on Between leaving out its upper bound: three models must give 0, 1
    // or 2.
    _activeIndex = engine::Random::Between(0, static_cast<int>(_models.size()));
    _models[static_cast<std::size_t>(_activeIndex)]->SetActive(true);
}

engine::Ref<engine::SceneObject> ModelActivator::GetModel() const {
    // This also covers a start that found no models.
    if (_activeIndex < 0) {
        return {};
    }
    return _models[static_cast<std::size_t>(_activeIndex)];
}

} // namespace nestwild::utils
