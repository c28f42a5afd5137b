#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class SceneObject;
}

namespace nestwild::utils {

// Shows one model, chosen at random on start, out of variants authored switched
// off; the others are left as they are.
class ModelActivator : public engine::Component {
public:
    void Reflect(engine::FieldVisitor& visitor) override;
    void OnStart() override;

    // The chosen model; empty before start.
    engine::Ref<engine::SceneObject> GetModel() const;
    // The chosen index; -1 before start.
    int GetModelIndex() const { return _activeIndex; }

private:
    std::vector<engine::Ref<engine::SceneObject>> _models;
    int _activeIndex = -1;
};

} // namespace nestwild::utils
