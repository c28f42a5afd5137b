#include "machines/ItemCollectionCapacityUpgrader.h"

#include "items/ItemsCollection.h"
#include "services/SaveableVariable.h"
#include "services/UpgradeTiers.h"

#include "engine/data/FieldVisitor.h"

#include <optional>

namespace nestwild::machines {

void ItemCollectionCapacityUpgrader::Reflect(engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_itemsCollection", _itemsCollection);
    visitor.Field("_upgradeTiers", _upgradeTiers);
    visitor.Field("_capacityVariable", _capacityVariable);
}

void ItemCollectionCapacityUpgrader::OnCreate() {
    // The variable may sit on an object created after this one.
    _capacityVariable->Initialize();
    ApplyCapacity(_capacityVariable->Value());
}

void ItemCollectionCapacityUpgrader::OnStart() {
    Listen(_capacityVariable->ValueChangedEvent, [this](int level) { ApplyCapacity(level); });
}

// A level beyond the table (a variable authored with a larger maximum) keeps the
// current size; GetTier reports it.
void ItemCollectionCapacityUpgrader::ApplyCapacity(int level) {
    if (std::optional<services::UpgradeTiers::MachineUpgradeTier> tier = _upgradeTiers->GetTier(level)) {
        _itemsCollection->SetSize(tier->capacity);
    }
}

} // namespace nestwild::machines
