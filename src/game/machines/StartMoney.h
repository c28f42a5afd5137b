#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"

#include <string_view>
#include <vector>

class IBorderArrowFactory;
class ISaveLoadService;
class Item;
class ItemsCollection;

namespace BorderArrows {
class BorderArrow;
}

namespace Internal::GameLogic::Machines::Common::Scripts {
class Machine;
}

namespace Internal::GameLogic::Machines::StartMoney::Scripts {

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
    void OnItemTaken(Item& item);
    void MarkCollected();
    engine::Routine AwaitDelivery();
    void DestroyArrow();

    int _cost = 0;
    engine::Ref<Internal::GameLogic::Machines::Common::Scripts::Machine> _firstMachine;
    engine::Ref<ItemsCollection> _moneyCollection;
    std::vector<engine::Ref<Item>> _moneyItems;
    float _destroyDelay = 3.0f;

    ISaveLoadService* _saveLoadService = nullptr;
    IBorderArrowFactory* _arrowFactory = nullptr;
    engine::Ref<BorderArrows::BorderArrow> _arrow;
    // Taken from the pile, their coins not yet credited.
    std::vector<engine::Ref<Item>> _itemsInFlight;
    bool _isAwaitingDelivery = false;
    bool _isQuitting = false;
};

} // namespace Internal::GameLogic::Machines::StartMoney::Scripts
