#include "machines/StartMoney.h"

#include "items/Item.h"
#include "items/ItemsCollection.h"
#include "items/MoneyProperty.h"
#include "machines/Machine.h"
#include "services/ISaveLoadService.h"
#include "services/RequireService.h"
#include "ui/BorderArrow.h"
#include "ui/IBorderArrowFactory.h"

#include "engine/base/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldVisitor.h"
#include "engine/routines/RoutineWait.h"

#include <algorithm>

namespace nestwild::machines {

void StartMoney::Reflect(engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_cost", _cost);
    visitor.Field("_firstMachine", _firstMachine);
    visitor.Field("_moneyCollection", _moneyCollection);
    visitor.Field("_moneyItems", _moneyItems);
    visitor.Field("_destroyDelay", _destroyDelay);
}

void StartMoney::OnCreate() {
    Construct();
    if (_saveLoadService->LoadBool(IsStartMoneyCollectedSaveKey, false)) {
        engine::Destroy(Owner());
    }
}

void StartMoney::Construct() {
    _saveLoadService = &services::RequireService<services::ISaveLoadService>();
    _arrowFactory = &services::RequireService<ui::IBorderArrowFactory>();
}

void StartMoney::OnStart() {
    items::ItemsCollection* collection = _moneyCollection.Get();
    if (collection == nullptr) {
        engine::Log::EngineError("StartMoney on '" + Owner().Name() + "' has no _moneyCollection: there is no pile");
        return;
    }
    LayOutPile();
    Listen(collection->ItemRemoveEvent, [this](items::Item& item) { OnItemTaken(item); });
    if (_firstMachine) {
        PointArrowAtPile();
    }
}

void StartMoney::LayOutPile() {
    if (_moneyItems.empty()) {
        engine::Log::EngineError("StartMoney on '" + Owner().Name() + "' has no _moneyItems: the pile is empty");
        return;
    }
    // The last item carries the pile's value; the others keep what they were authored with.
    items::Item* last = _moneyItems.back().Get();
    items::MoneyProperty* money = last != nullptr ? last->GetProperty<items::MoneyProperty>() : nullptr;
    if (money != nullptr) {
        money->Cost = _cost;
    } else {
        engine::Log::EngineError("StartMoney on '" + Owner().Name() + "': the last of _moneyItems is no money item");
    }
    items::ItemsCollection& collection = *_moneyCollection;
    for (const engine::Ref<items::Item>& entry : _moneyItems) {
        if (items::Item* item = entry.Get(); item != nullptr && collection.TryRegisterItem(*item, false)) {
            collection.TryAddItem(*item);
        }
    }
}

void StartMoney::PointArrowAtPile() {
    _arrow = _arrowFactory->CreateArrow();
    if (ui::BorderArrow* arrow = _arrow.Get()) {
        arrow->SetTarget(engine::Ref<engine::Transform>(GetTransform()));
        // Also while the pile is on screen: it is the first thing a new player must find.
        arrow->_viewInScreen = true;
    }
}

void StartMoney::OnItemTaken(items::Item& item) {
    DestroyArrow();
    if (Machine* machine = _firstMachine.Get()) {
        machine->OpenMachine();
    } else {
        engine::Log::Info("There's no assigned machine");
    }
    // The pile goes soon; money taken in its last moments must not go with it.
    item.GetTransform().SetParent(nullptr, true);
    _itemsInFlight.emplace_back(item);
    if (!_isAwaitingDelivery) {
        StartRoutine(&StartMoney::AwaitDelivery);
    }
    engine::Destroy(Owner(), _destroyDelay);
}

// The pile counts as collected only once its money has reached the balance: the
// hero's money collector credits a money item when it lands and then disposes of
// it. Marked any earlier, a player who quits while the coins are still flying
// would lose them for good, with the pile gone as well.
engine::Routine StartMoney::AwaitDelivery() {
    _isAwaitingDelivery = true;
    for (;;) {
        std::erase_if(_itemsInFlight, [](const engine::Ref<items::Item>& item) { return !item.Alive(); });
        if (_itemsInFlight.empty()) {
            break;
        }
        co_await engine::NextFrame();
    }
    _isAwaitingDelivery = false;
    MarkCollected();
}

void StartMoney::MarkCollected() {
    _saveLoadService->SaveBool(IsStartMoneyCollectedSaveKey, true);
}

void StartMoney::OnQuitting() {
    _isQuitting = true;
}

void StartMoney::OnDestroy() {
    DestroyArrow();
    // The pile is leaving the park with money still on its way to the player
    // (taken in its last moments): the flight goes on without it, so the pile must
    // not come back. Only a quitting game leaves the flag unset, and the next
    // start lays the whole pile out again.
    if (_isAwaitingDelivery && !_isQuitting) {
        MarkCollected();
    }
}

void StartMoney::DestroyArrow() {
    if (ui::BorderArrow* arrow = _arrow.Get()) {
        engine::Destroy(arrow->Owner());
    }
    _arrow = nullptr;
}

} // namespace nestwild::machines
