#include "machines/ItemCollectionAddMachineActivator.h"

#include "items/ItemsCollection.h"
#include "machines/Machine.h"
#include "machines/MachineActions.h"

#include "engine/data/FieldVisitor.h"

namespace nestwild::machines {

void ItemCollectionAddMachineActivator::Reflect(engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_itemsCollection", _itemsCollection);
    visitor.Field("_machineToActivate", _machineToActivate);
    visitor.Field("_activateType", _activateType);
}

void ItemCollectionAddMachineActivator::OnStart() {
    Machine& machine = *_machineToActivate;
    // NONE counts as reached: there is nothing to wait for.
    if (MachineActions::IsReached(machine, _activateType)) {
        return;
    }
    _itemAdded = _itemsCollection->ItemAddedEvent.Subscribe([this](items::Item& /*item*/) { OnItemAdded(); });
    _machineReached =
        MachineActions::EventOf(machine, _activateType)->Subscribe([this](Machine& /*machine*/) { Disarm(); });
}

void ItemCollectionAddMachineActivator::OnItemAdded() {
    // Member subscriptions outlive a Destroy call until the component is freed.
    if (IsDestroying()) {
        return;
    }
    MachineActions::Apply(*_machineToActivate, _activateType);
}

void ItemCollectionAddMachineActivator::Disarm() {
    _itemAdded.Dispose();
    _machineReached.Dispose();
}

} // namespace nestwild::machines
