/*
 * Moves items one at a time from the givers inside a trigger volume to a single taker. Trigger
 * events only maintain the list of givers in range; the work happens in the update, which drops
 * dead givers, settles the current giver and the desired item, then counts the cooldown down and
 * takes. A change of giver restarts the cooldown, so the choice has to be settled before the
 * countdown runs. Each attempt clears both choices, and the next update chooses again.
 */
#include "items/TakeItemArea.h"

#include "items/IItemGiver.h"
#include "items/Item.h"
#include "items/ItemFilter.h"
#include "items/ItemTaker.h"
#include "items/TriggerObserver.h"
#include "services/AllServices.h"
#include "services/SaveUnit.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/data/FieldVisitor.h"
#include "engine/physics/Collider.h"

#include <algorithm>

namespace nestwild::items {

float TakeItemArea::TakeProgress() const {
    // With no cooldown the take is always due (and 0 / 0 is no fill amount).
    if (_takeCoolDown <= 0.0f) {
        return 1.0f;
    }
    // With a cooldown of 2 and 0.5 left on the timer this gives 1 - 0.25 = 0.75.
    return 1.0f - _takeTimer / _takeCoolDown;
}

void TakeItemArea::OnCreate() {
    if (TriggerObserver* observer = _triggerObserver.Get()) {
        Listen(observer->TriggerEnterEvent, [this](engine::Collider& other) { OnColliderEntered(other); });
        Listen(observer->TriggerExitEvent, [this](engine::Collider& other) { OnColliderExited(other); });
    }
}

void TakeItemArea::OnColliderEntered(engine::Collider& other) {
    IItemGiver* giver = other.Owner().Get<IItemGiver>();
    if (giver == nullptr) {
        return;
    }
    engine::Ref<IItemGiver> ref(giver);
    // An object with two colliders enters twice but is one giver.
    if (!IsInRange(ref)) {
        _itemGivers.push_back(ref);
    }
}

void TakeItemArea::OnColliderExited(engine::Collider& other) {
    IItemGiver* giver = other.Owner().Get<IItemGiver>();
    if (giver != nullptr) {
        std::erase(_itemGivers, engine::Ref<IItemGiver>(giver));
    }
}

void TakeItemArea::OnUpdate() {
    UpdateCollectingStatus();
    if (_isCollecting) {
        if (ItemTaker* taker = _itemTaker.Get()) {
            Collect(*taker);
        }
    }
}

void TakeItemArea::UpdateCollectingStatus() {
    ItemTaker* taker = _itemTaker.Get();
    if (taker == nullptr || taker->IsFull()) {
        SetIsCollecting(false);
        return;
    }
    // Dead entries must go first, because ChooseGiver dereferences every entry it visits without a
    // check.
    DropGoneGivers();
    UpdateCurrentGiver(*taker);
    SetIsCollecting(_currentGiver.Alive());
}

void TakeItemArea::UpdateCurrentGiver(ItemTaker& taker) {
    if (IItemGiver* current = _currentGiver.Get(); current != nullptr && IsInRange(_currentGiver)) {
        const Item* desired = _desiredItem.Get();
        if (desired != nullptr && current->HasItem(*desired)) {
            return;
        }
        // The chosen item went elsewhere: the same giver may offer another one,
        // and then the running cooldown goes on.
        const ItemFilter* filter = taker.Filter();
        _desiredItem = filter != nullptr ? engine::Ref<Item>(current->GetItem(*filter)) : engine::Ref<Item>();
        if (_desiredItem) {
            return;
        }
    }
    // Reached when the current giver is gone, out of range or has nothing that passes the filter.
    // An empty answer clears the giver, and collecting then stops.
    SetItemGiver(ChooseGiver(taker));
}

engine::Ref<IItemGiver> TakeItemArea::ChooseGiver(const ItemTaker& taker) {
    _desiredItem = {};
    const ItemFilter* filter = taker.Filter();
    if (filter == nullptr) {
        return {};
    }
    // Oldest entry first: a giver that came in earlier is emptied before the next.
    for (const engine::Ref<IItemGiver>& giver : _itemGivers) {
        if (Item* item = giver->GetItem(*filter)) {
            _desiredItem = engine::Ref<Item>(item);
            return giver;
        }
    }
    return {};
}

void TakeItemArea::Collect(ItemTaker& taker) {
    if (_takeTimer > 0.0f) {
        _takeTimer -= Time().DeltaTime();
    }
    // The step that uses up the timer also takes: 0.01 left minus a frame of 0.02 goes straight
    // on. With no cooldown there is one attempt per frame.
    if (_takeTimer > 0.0f) {
        return;
    }
    Item* item = _desiredItem.Get();
    IItemGiver* giver = _currentGiver.Get();
    // Where both ends keep what they hold (storages, savers), the item is saved
    // on one side only: never on both, never on neither.
    services::SaveUnit unit(services::AllServices::Of(GetEngine()).Single<services::ISaveLoadService>());
    // A refusal leaves the item with its giver, but the choice below is cleared all the same, so a
    // full cooldown passes before the next attempt.
    if (item != nullptr && giver != nullptr && taker.TryTakeItem(*item)) {
        giver->RemoveItem(*item);
    }
    _desiredItem = {};
    // Clearing the giver makes the next choice count as a change even if it is the same giver, and
    // that restarts the cooldown for the next item.
    SetItemGiver({});
}

void TakeItemArea::SetItemGiver(const engine::Ref<IItemGiver>& giver) {
    if (giver == _currentGiver) {
        return;
    }
    _currentGiver = giver;
    // Refreshed before the event, so that a listener reading TakeProgress sees the new giver's
    // cooldown.
    RefreshCoolDown();
    ChangeGiverEvent.Raise();
}

void TakeItemArea::SetIsCollecting(bool collecting) {
    if (collecting == _isCollecting) {
        return;
    }
    // Stored before the event, because listeners read the new state back from IsCollecting.
    _isCollecting = collecting;
    CollectingStatusChangedEvent.Raise();
}

void TakeItemArea::RefreshCoolDown() {
    const IItemGiver* giver = _currentGiver.Get();
    const ItemTaker* taker = _itemTaker.Get();
    const float coefficient = giver != nullptr ? giver->TakeCoolDownCoeff() : 1.0f;
    // A coefficient of 0.5 and a taker cooldown of 2 give 1. The product is fixed here, so a later
    // change to either factor counts only from the next change of giver.
    _takeCoolDown = coefficient * (taker != nullptr ? taker->TakeItemCoolDown() : 0.0f);
    _takeTimer = _takeCoolDown;
}

bool TakeItemArea::IsInRange(const engine::Ref<IItemGiver>& giver) const {
    return std::find(_itemGivers.begin(), _itemGivers.end(), giver) != _itemGivers.end();
}

void TakeItemArea::DropGoneGivers() {
    std::erase_if(_itemGivers, [](const engine::Ref<IItemGiver>& giver) { return !giver.Alive(); });
}

void TakeItemArea::Reflect(engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_triggerObserver", _triggerObserver);
    visitor.Field("_itemTaker", _itemTaker);
}

} // namespace nestwild::items
