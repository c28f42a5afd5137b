#include "machines/SpendMoneyArea.h"

#include "characters/Player.h"
#include "items/IItemsFactory.h"
#include "items/Item.h"
#include "items/ItemsCollection.h"
#include "machines/ActivatableZone.h"
#include "machines/MachineActivator.h"
#include "services/IGameVariables.h"
#include "services/RequireService.h"
#include "services/SaveUnit.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldVisitor.h"
#include "engine/physics/Collider.h"

#include <algorithm>

namespace nestwild::machines {

namespace {

// Where the picture of a payment appears: above the player's head.
constexpr float PaymentHeight = 2.0f;
// A price is paid in at most this many installments.
constexpr int InstallmentsPerPrice = 6;

} // namespace

void SpendMoneyArea::Reflect(engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.RequiredField("_machineActivator", _machineActivator);
    visitor.Field("_moneyCollection", _moneyCollection);
    visitor.Field("_zone", _zone);
    visitor.Field("_startSpendDelay", _startSpendDelay);
    visitor.Field("_spendMoneyCollDown", _spendMoneyCoolDown);
}

void SpendMoneyArea::OnCreate() {
    Construct();
}

void SpendMoneyArea::Construct() {
    _gameVariable = &services::RequireService<services::IGameVariables>(*this);
    _itemFactory = &services::RequireService<items::IItemsFactory>(*this);
    _saveLoadService = &services::RequireService<services::ISaveLoadService>(*this);
}

void SpendMoneyArea::OnTriggerEntered(engine::Collider& other) {
    characters::Player* player = other.Owner().Get<characters::Player>();
    if (player == nullptr) {
        return;
    }
    _player = engine::Ref<characters::Player>(*player);
    if (ActivatableZone* zone = _zone.Get()) {
        zone->SetIsActive(true);
    }
}

void SpendMoneyArea::OnTriggerExited(engine::Collider& other) {
    if (other.Owner().Get<characters::Player>() == nullptr) {
        return;
    }
    _player = nullptr;
    // Coming back means standing through the whole delay again.
    _startSpendTimer = 0.0f;
    if (ActivatableZone* zone = _zone.Get()) {
        zone->SetIsActive(false);
    }
}

void SpendMoneyArea::OnUpdate() {
    // The pause runs down whether or not the player is inside.
    if (_spendCoolDownTimer > 0.0f) {
        _spendCoolDownTimer -= Time().DeltaTime();
    }
    if (_player) {
        SpendMoney();
    }
}

void SpendMoneyArea::SpendMoney() {
    MachineActivator* activator = _machineActivator.Get();
    if (activator == nullptr || activator->IsTargetSumReached() || _spendCoolDownTimer > 0.0f) {
        return;
    }
    // Payments do not reset this: once the player has waited, installments follow
    // on the pause alone.
    if (_startSpendTimer < _startSpendDelay) {
        _startSpendTimer += Time().DeltaTime();
        return;
    }
    const int installment = NextInstallment();
    // The coins leave the balance and arrive in the machine in one commit (with
    // the machine's own flags when this installment builds it): a game killed
    // in between would otherwise lose them.
    services::SaveUnit unit(_saveLoadService);
    if (installment == 0 || !_gameVariable->TrySpendCoins(installment)) {
        return;
    }
    ShowPayment();
    _spendCoolDownTimer = _spendMoneyCoolDown;
    activator->AddMoney(installment);
}

int SpendMoneyArea::NextInstallment() const {
    const MachineActivator& activator = *_machineActivator;
    const int cost = std::max(0, activator.Cost());
    // Rounded up, so the last installment may be smaller than the others.
    const int share = (cost + InstallmentsPerPrice - 1) / InstallmentsPerPrice;
    const int affordable = std::min(share, std::max(0, _gameVariable->CoinsCount()));
    return std::max(0, std::min(affordable, cost - activator.CurrentSum()));
}

void SpendMoneyArea::ShowPayment() {
    const engine::Vector3 above = _player->GetTransform().Position() + engine::Vector3(0.0f, PaymentHeight, 0.0f);
    // Worth nothing: the coins have moved already, this only shows them going.
    items::Item* picture = _itemFactory->CreateMoneyItem(above, 0);
    if (picture == nullptr) {
        return;
    }
    items::ItemsCollection* collection = _moneyCollection.Get();
    // A full collection (or none) would leave the picture hanging in the air for
    // the rest of the game.
    if (collection == nullptr || !collection->TryRegisterItem(*picture, false)) {
        picture->Dispose();
    }
}

} // namespace nestwild::machines
