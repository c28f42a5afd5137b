#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string_view>
#include <vector>

namespace nestwild::services {
class IGameVariables;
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
    void OnItemTaken(items::Item& item);
    void CollectPile();
    void OpenFirstMachine();
    void DestroyArrow();

    int _cost = 0;
    engine::Ref<Machine> _firstMachine;
    engine::Ref<items::ItemsCollection> _moneyCollection;
    std::vector<engine::Ref<items::Item>> _moneyItems;
    float _destroyDelay = 3.0f;

    services::ISaveLoadService* _saveLoadService = nullptr;
    services::IGameVariables* _gameVariables = nullptr;
    ui::IBorderArrowFactory* _arrowFactory = nullptr;
    engine::Ref<ui::BorderArrow> _arrow;
    bool _isCollected = false;
};

} // namespace nestwild::machines
