#pragma once

#include "machines/MachineActionType.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Subscription.h"

namespace nestwild::items {
class Item;
class ItemsCollection;
} // namespace nestwild::items

namespace nestwild::machines {

class Machine;

// Opens or builds a machine when the first item arrives in a collection. It arms
// only while the machine is short of that state, and disarms as soon as the
// machine gets there, by this item or by anything else.
class ItemCollectionAddMachineActivator : public engine::Component {
public:
    void Reflect(engine::FieldVisitor& visitor) override;
    void OnStart() override;

private:
    void OnItemAdded();
    void Disarm();

    engine::Ref<items::ItemsCollection> _itemsCollection;
    engine::Ref<Machine> _machineToActivate;
    MachineActionType _activateType = MachineActionType::NONE;

    engine::Subscription _itemAdded;
    engine::Subscription _machineReached;
};

} // namespace nestwild::machines
