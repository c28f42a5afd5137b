#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace nestwild::services {
class SaveableVariable;
class UpgradeTiers;
} // namespace nestwild::services

namespace nestwild::items {
class ItemsCollection;
} // namespace nestwild::items

namespace nestwild::machines {

// Keeps one collection at the capacity of the tier its level variable points at,
// from creation on, so the collection never holds a stale size.
class ItemCollectionCapacityUpgrader : public engine::Component {
public:
    void Reflect(engine::FieldVisitor& visitor) override;
    void OnCreate() override;
    void OnStart() override;

private:
    void ApplyCapacity(int level);

    engine::Ref<items::ItemsCollection> _itemsCollection;
    engine::Ref<services::UpgradeTiers> _upgradeTiers;
    engine::Ref<services::SaveableVariable> _capacityVariable;
};

} // namespace nestwild::machines
