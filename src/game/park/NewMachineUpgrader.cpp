/*
 * Translates two level numbers into machine settings by looking each up in its own tier table.
 * Creation initializes both variables and applies their values; from start on, their change events
 * run the same two apply methods. An empty table leaves the matching setting untouched.
 */
#include "park/NewMachineUpgrader.h"

#include "items/ItemsCollection.h"
#include "park/ResourceRecycler.h"
#include "services/SaveableVariable.h"
#include "services/UpgradeTiers.h"

#include "engine/data/FieldVisitor.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace nestwild::park {

void NewMachineUpgrader::Reflect(engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_itemsCollectionRecieve", _itemsCollectionReceive);
    visitor.Field("_itemsCollectionGive", _itemsCollectionGive);
    visitor.Field("_recycler", _recycler);
    visitor.Field("_upgradeTiers", _upgradeTiers);
    visitor.Field("_speedVariable", _speedVariable);
    visitor.Field("_capacityVariable", _capacityVariable);
}

void NewMachineUpgrader::OnCreate() {
    // The variables may sit on objects created after this one.
    _capacityVariable->Initialize();
    // Both variables are initialized before either value is read, as the apply calls below work
    // from Value().
    _speedVariable->Initialize();
    ApplyCapacity(_capacityVariable->Value());
    ApplySpeed(_speedVariable->Value());
}

void NewMachineUpgrader::OnStart() {
    Listen(_speedVariable->ValueChangedEvent, [this](int level) { ApplySpeed(level); });
    Listen(_capacityVariable->ValueChangedEvent, [this](int level) { ApplyCapacity(level); });
}

int NewMachineUpgrader::TierIndex(int level, int tierCount) const {
    // With three tiers, level 5 gives index 2 and level -1 gives index 0. The clamp needs at least
    // one tier, which is why both callers return on an empty table first.
    return std::clamp(level, 0, tierCount - 1);
}

void NewMachineUpgrader::ApplyCapacity(int level) {
    const std::vector<int> capacities = _upgradeTiers->GetCapacity();
    if (capacities.empty()) {
        return;
    }
    const int capacity = capacities[static_cast<std::size_t>(TierIndex(level, static_cast<int>(capacities.size())))];
    _itemsCollectionReceive->SetSize(capacity);
    _itemsCollectionGive->SetSize(capacity);
}

void NewMachineUpgrader::ApplySpeed(int level) {
    const std::vector<float> speeds = _upgradeTiers->GetSpeed();
    if (speeds.empty()) {
        return;
    }
    // Clamped against the speed table's own length, which may differ from that of the capacity
    // table.
    _recycler->UpdateRecycleTime(speeds[static_cast<std::size_t>(TierIndex(level, static_cast<int>(speeds.size())))]);
}

} // namespace nestwild::park
