#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class ItemsCollection;
class SaveableVariable;
class UpgradeTiers;

// Keeps one collection at the capacity of the tier its level variable points at,
// from creation on, so the collection never holds a stale size.
class ItemCollectionCapacityUpgrader : public engine::Component {
public:
    void Reflect(engine::FieldVisitor& visitor) override;
    void OnCreate() override;
    void OnStart() override;

private:
    void ApplyCapacity(int level);

    engine::Ref<ItemsCollection> _itemsCollection;
    engine::Ref<UpgradeTiers> _upgradeTiers;
    engine::Ref<SaveableVariable> _capacityVariable;
};
