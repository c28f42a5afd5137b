#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string_view>
#include <vector>

class IBorderArrowFactory;
class IGameVariables;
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
// opens the first machine. The first item taken credits the whole pile and marks
// it collected in one commit, so a killed game neither gives the pile twice nor
// loses it; the items still lying there are then only its picture, and the pile
// goes once they have all been taken.
class StartMoney : public engine::Component {
public:
    static constexpr std::string_view IsStartMoneyCollectedSaveKey = "IsStartMoneyCollected";

    void Reflect(engine::FieldVisitor& visitor) override;
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void Construct();
    bool IsCollected() const;
    void LayOutPile();
    void PointArrowAtPile();
    void OnItemTaken(Item& item);
    void CollectPile();
    void OpenFirstMachine();
    void DestroyArrow();

    int _cost = 0;
    engine::Ref<Internal::GameLogic::Machines::Common::Scripts::Machine> _firstMachine;
    engine::Ref<ItemsCollection> _moneyCollection;
    std::vector<engine::Ref<Item>> _moneyItems;
    float _destroyDelay = 3.0f;

    ISaveLoadService* _saveLoadService = nullptr;
    IGameVariables* _gameVariables = nullptr;
    IBorderArrowFactory* _arrowFactory = nullptr;
    engine::Ref<BorderArrows::BorderArrow> _arrow;
    bool _isCollected = false;
};

} // namespace Internal::GameLogic::Machines::StartMoney::Scripts
