#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace nestwild::services {
class SaveableVariable;
class UpgradeTiers;
} // namespace nestwild::services

namespace nestwild::items {
class ItemsCollection;
}

namespace nestwild::park {

class ResourceRecycler;

// Keeps a food machine at the tiers its two level variables point at: the
// capacity tier sizes both its receiving and its giving collection, the speed
// tier is its recycle time. Applied from creation on and again on every change.
class NewMachineUpgrader : public engine::Component {
public:
    void Reflect(engine::FieldVisitor& visitor) override;
    void OnCreate() override;
    void OnStart() override;

private:
    void ApplyCapacity(int level);
    void ApplySpeed(int level);
    // A level past the table (a variable authored with a larger maximum) reads
    // the last tier, so the machine never falls back below what was bought.
    int TierIndex(int level, int tierCount) const;

    engine::Ref<items::ItemsCollection> _itemsCollectionReceive;
    engine::Ref<items::ItemsCollection> _itemsCollectionGive;
    engine::Ref<ResourceRecycler> _recycler;
    engine::Ref<services::UpgradeTiers> _upgradeTiers;
    engine::Ref<services::SaveableVariable> _speedVariable;
    engine::Ref<services::SaveableVariable> _capacityVariable;
};

} // namespace nestwild::park
