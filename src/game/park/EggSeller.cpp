/*
 * Trades stored eggs for coins and keeps the button's inactive look in step with the stock. A sale
 * takes an egg from EggStorage, whose count event leads back to RefreshButton, so SellEgg does no
 * refresh of its own.
 */
#include "park/EggSeller.h"

#include "park/EggStorage.h"
#include "services/IGameVariables.h"
#include "services/RequireService.h"

#include "engine/core/SceneObject.h"
#include "engine/data/FieldVisitor.h"

namespace nestwild::park {

void EggSeller::Reflect(engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_eggStorage", _eggStorage);
    visitor.Field("_inactiveButton", _inactiveButton);
    visitor.Field("_sellPrice", _sellPrice);
    visitor.Method("SellEgg", &EggSeller::SellEgg);
}

void EggSeller::OnCreate() {
    _gameVariables = &services::RequireService<services::IGameVariables>(*this);
    if (EggStorage* storage = _eggStorage.Get()) {
        // EggStorage also raises this event at the end of its OnStart, after loading, which
        // corrects a button drawn earlier from unloaded counts.
        Listen(storage->EggsCountChangedEvent, [this](const std::vector<EggStorage::EggCount>&) { RefreshButton(); });
    }
}

void EggSeller::OnStart() {
    RefreshButton();
}

void EggSeller::SellEgg() {
    EggStorage* storage = _eggStorage.Get();
    // Coins are paid only once an egg has really been taken; an empty storage pays nothing.
    if (storage != nullptr && storage->TryGetEgg()) {
        _gameVariables->AddCoins(_sellPrice);
    }
}

void EggSeller::RefreshButton() {
    engine::SceneObject* inactive = _inactiveButton.Get();
    if (inactive == nullptr) {
        return;
    }
    // A seller without a storage has nothing to sell.
    const EggStorage* storage = _eggStorage.Get();
    const bool empty = storage == nullptr || storage->IsEmpty();
    if (inactive->ActiveSelf() != empty) {
        inactive->SetActive(empty);
    }
}

} // namespace nestwild::park
