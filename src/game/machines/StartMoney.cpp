#include "machines/StartMoney.h"

#include "items/Item.h"
#include "items/ItemsCollection.h"
#include "items/MoneyProperty.h"
#include "machines/Machine.h"
#include "services/IGameVariables.h"
#include "services/ISaveLoadService.h"
#include "services/RequireService.h"
#include "services/SaveUnit.h"
#include "ui/BorderArrow.h"
#include "ui/IBorderArrowFactory.h"

#include "engine/base/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldVisitor.h"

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
    if (IsCollected()) {
        engine::Destroy(Owner());
    }
}

void StartMoney::Construct() {
    _saveLoadService = &services::RequireService<services::ISaveLoadService>(*this);
    _gameVariables = &services::RequireService<services::IGameVariables>(*this);
    _arrowFactory = &services::RequireService<ui::IBorderArrowFactory>(*this);
}

// Only a stored 0 (or nothing) means the pile is still there: a damaged flag
// must never hand out the pile a second time.
bool StartMoney::IsCollected() const {
    int stored = 0;
    return _saveLoadService->TryLoadInt(IsStartMoneyCollectedSaveKey, stored) && stored != 0;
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
    // An item destroyed with the scene (the game quitting) was never taken.
    if (item.IsDestroying()) {
        return;
    }
    DestroyArrow();
    // The pile may go while this item still flies to the player.
    item.GetTransform().SetParent(nullptr, true);
    {
        services::SaveUnit unit(_saveLoadService);
        if (!_isCollected) {
            CollectPile();
        }
        OpenFirstMachine();
    }
    // Without a machine to lead to there is nothing to make room for: the pile stays.
    if (_firstMachine && _moneyCollection && _moneyCollection->IsEmpty()) {
        engine::Destroy(Owner(), _destroyDelay);
    }
}

// The coins reach the balance here, not when the items land: the items left
// are worth nothing from now on, so the hero's money collector adds nothing twice.
void StartMoney::CollectPile() {
    int coins = 0;
    for (const engine::Ref<items::Item>& entry : _moneyItems) {
        items::Item* item = entry.Get();
        items::MoneyProperty* money = item != nullptr ? item->GetProperty<items::MoneyProperty>() : nullptr;
        if (money != nullptr) {
            coins += money->Cost;
            money->Cost = 0;
        }
    }
    _gameVariables->AddCoins(coins);
    _saveLoadService->SaveBool(IsStartMoneyCollectedSaveKey, true);
    _isCollected = true;
}

void StartMoney::OpenFirstMachine() {
    if (Machine* machine = _firstMachine.Get()) {
        machine->OpenMachine();
    } else {
        engine::Log::Info("There's no assigned machine");
    }
}

void StartMoney::OnDestroy() {
    DestroyArrow();
}

void StartMoney::DestroyArrow() {
    if (ui::BorderArrow* arrow = _arrow.Get()) {
        engine::Destroy(arrow->Owner());
    }
    _arrow = nullptr;
}

} // namespace nestwild::machines
