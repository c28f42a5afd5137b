#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <optional>
#include <vector>

namespace engine {
class Button;
class Label;
} // namespace engine

namespace nestwild::services {
class IGameVariables;
class ISaveLoadService;
class SaveableVariable;
} // namespace nestwild::services

namespace nestwild::machines {

// A button panel that sells the next level of one level variable: it shows the
// level and the price of the next one, and its button works only while the
// next level exists and the coins cover it.
class VariableUpgradePanel : public engine::Component {
public:
    static constexpr const char* MaxText = "max";

    void Reflect(engine::FieldVisitor& visitor) override;
    void OnCreate() override;
    void OnStart() override;

private:
    void Construct();
    void RefreshView();
    void RefreshButton();
    void Upgrade();
    // The price of going from `level` to the next one; empty at the maximum and
    // for a level the price list does not reach.
    std::optional<int> PriceOfNextLevel(int level) const;

    engine::Ref<services::SaveableVariable> _variable;
    // Index i: the price of going from level i to i + 1.
    std::vector<int> _costValues;
    engine::Ref<engine::Label> _valueText;
    engine::Ref<engine::Label> _costText;
    engine::Ref<engine::Button> _upgradeButton;
    services::IGameVariables* _gameVariables = nullptr;
    services::ISaveLoadService* _saveLoadService = nullptr;
};

} // namespace nestwild::machines
