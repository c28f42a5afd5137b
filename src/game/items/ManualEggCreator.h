#pragma once

#include "items/EggProperty.h"

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace nestwild::items {

class IItemsFactory;

// Makes eggs (hunting grounds, egg reservoirs, paddocks). Eggs are not
// registered anywhere: the caller places the egg or registers it itself.
class ManualEggCreator : public engine::Component {
public:
    EggProperty::DinoType GetResourceType() const { return _defaultType; }
    // At the creator's own position. The new egg's transform, or null when the
    // template could not be built.
    engine::Transform* SpawnItem(EggProperty::DinoType type, bool isSoloGiver);
    engine::Transform* SpawnItem(engine::Vector3 worldPos, EggProperty::DinoType type, bool isSoloGiver);

    void OnCreate() override;
    void Reflect(engine::FieldVisitor& visitor) override;

private:
    void Construct();

    EggProperty::DinoType _defaultType = EggProperty::DinoType::PINK;
    IItemsFactory* _itemsFactory = nullptr;
};

} // namespace nestwild::items
