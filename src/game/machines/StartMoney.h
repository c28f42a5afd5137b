#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"

#include <string_view>
#include <vector>

namespace nestwild::services {
class ISaveLoadService;
} // namespace nestwild::services

namespace nestwild::items {
class Item;
class ItemsCollection;
} // namespace nestwild::items

namespace nestwild::ui {
class IBorderArrowFactory;
class BorderArrow;
} // namespace nestwild::ui

namespace nestwild::machines {

class Machine;

// The pile of money lying in the park at the very first start. Taking from it
// opens the first machine; once its money has reached the player it never comes
// back.
class StartMoney : public engine::Component {
public:
    static constexpr std::string_view IsStartMoneyCollectedSaveKey = "IsStartMoneyCollected";

    void Reflect(engine::FieldVisitor& visitor) override;
    void OnCreate() override;
    void OnStart() override;
    void OnQuitting() override;
    void OnDestroy() override;

private:
    void Construct();
    void LayOutPile();
    void PointArrowAtPile();
    void OnItemTaken(items::Item& item);
    void MarkCollected();
    engine::Routine AwaitDelivery();
    void DestroyArrow();

    int _cost = 0;
    engine::Ref<Machine> _firstMachine;
    engine::Ref<items::ItemsCollection> _moneyCollection;
    std::vector<engine::Ref<items::Item>> _moneyItems;
    float _destroyDelay = 3.0f;

    services::ISaveLoadService* _saveLoadService = nullptr;
    ui::IBorderArrowFactory* _arrowFactory = nullptr;
    engine::Ref<ui::BorderArrow> _arrow;
    // Taken from the pile, their coins not yet credited.
    std::vector<engine::Ref<items::Item>> _itemsInFlight;
    bool _isAwaitingDelivery = false;
    bool _isQuitting = false;
};

} // namespace nestwild::machines
