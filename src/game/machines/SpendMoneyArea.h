#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace nestwild::services {
class IGameVariables;
class ISaveLoadService;
} // namespace nestwild::services

namespace nestwild::items {
class IItemsFactory;
class ItemsCollection;
} // namespace nestwild::items

namespace nestwild::characters {
class Player;
} // namespace nestwild::characters

namespace nestwild::machines {

class ActivatableZone;
class MachineActivator;

// The trigger volume of a purchase zone. After the player has stood in it for a
// moment, coins move from the balance into the machine in installments of a
// sixth of the price, each shown as a money item flying from above the player's
// head into the zone.
class SpendMoneyArea : public engine::Component {
public:
    void Reflect(engine::FieldVisitor& visitor) override;
    void OnCreate() override;
    void OnUpdate() override;
    void OnTriggerEntered(engine::Collider& other) override;
    void OnTriggerExited(engine::Collider& other) override;

private:
    void Construct();
    void SpendMoney();
    int NextInstallment() const;
    void ShowPayment();

    engine::Ref<MachineActivator> _machineActivator;
    engine::Ref<items::ItemsCollection> _moneyCollection;
    engine::Ref<ActivatableZone> _zone;
    float _startSpendDelay = 0.5f;
    float _spendMoneyCoolDown = 0.1f;
    float _spendCoolDownTimer = 0.0f;
    float _startSpendTimer = 0.0f;
    services::IGameVariables* _gameVariable = nullptr;
    services::ISaveLoadService* _saveLoadService = nullptr;
    items::IItemsFactory* _itemFactory = nullptr;
    engine::Ref<characters::Player> _player;
};

} // namespace nestwild::machines
