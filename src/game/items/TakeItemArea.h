#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

#include <vector>

namespace engine {
class Collider;
}

namespace nestwild::items {

class IItemGiver;
class Item;
class ItemTaker;
class TriggerObserver;

// Feeds a taker from the givers inside a trigger volume: it picks an arrived item
// that passes the taker's filter and, once per cooldown (the taker's cooldown
// times the giver's coefficient), registers it with the taker and only then
// removes it from the giver, so the taker's viewer starts the flight from where
// the item stands before the giver's viewer lets go of its slot.
class TakeItemArea : public engine::Component {
public:
    // The giver being taken from, or null.
    IItemGiver* ItemGiver() const { return _currentGiver.Get(); }
    bool IsCollecting() const { return _isCollecting; }
    // 0 right after the cooldown (re)starts, 1 when the take is due.
    float TakeProgress() const;

    void OnCreate() override;
    void OnUpdate() override;
    void Reflect(engine::FieldVisitor& visitor) override;

    engine::Event<> CollectingStatusChangedEvent{"CollectingStatusChangedEvent"};
    engine::Event<> ChangeGiverEvent{"ChangeGiverEvent"};

private:
    void OnColliderEntered(engine::Collider& other);
    void OnColliderExited(engine::Collider& other);

    void UpdateCollectingStatus();
    void UpdateCurrentGiver(ItemTaker& taker);
    engine::Ref<IItemGiver> ChooseGiver(const ItemTaker& taker);
    void Collect(ItemTaker& taker);

    void SetItemGiver(const engine::Ref<IItemGiver>& giver);
    void SetIsCollecting(bool collecting);
    void RefreshCoolDown();
    bool IsInRange(const engine::Ref<IItemGiver>& giver) const;
    // Givers destroyed inside the volume never report leaving it.
    void DropGoneGivers();

    engine::Ref<TriggerObserver> _triggerObserver;
    engine::Ref<ItemTaker> _itemTaker;

    bool _isCollecting = false;
    float _takeCoolDown = 0.0f;
    float _takeTimer = 0.0f;
    std::vector<engine::Ref<IItemGiver>> _itemGivers;
    engine::Ref<IItemGiver> _currentGiver;
    engine::Ref<Item> _desiredItem;
};

} // namespace nestwild::items
