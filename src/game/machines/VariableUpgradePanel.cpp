/*
 * Sells levels of a saved variable for coins. OnCreate finds the services and follows the coin
 * count, while OnStart prepares the variable, follows its value and connects the button.
 * PriceOfNextLevel is the one source of prices for the label, the button state and the purchase,
 * so the three agree on what is for sale. A successful Upgrade does not redraw anything itself;
 * the redraw comes from the listener on ValueChangedEvent.
 */
#include "machines/VariableUpgradePanel.h"

#include "services/IGameVariables.h"
#include "services/RequireService.h"
#include "services/SaveUnit.h"
#include "services/SaveableVariable.h"
#include "ui/AbbreviationUtility.h"

#include "engine/base/Haptics.h"
#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/data/FieldVisitor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

#include <cstddef>
#include <string>

namespace nestwild::machines {

void VariableUpgradePanel::Reflect(engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_variable", _variable);
    visitor.Field("_costValues", _costValues);
    visitor.Field("_valueText", _valueText);
    visitor.Field("_costText", _costText);
    visitor.Field("_upgreadButton", _upgradeButton);
}

void VariableUpgradePanel::OnCreate() {
    Construct();
    Listen(_gameVariables->ChangeCoinsCountEvent, [this](int /*coins*/) { RefreshButton(); });
}

void VariableUpgradePanel::Construct() {
    _gameVariables = &services::RequireService<services::IGameVariables>(*this);
    _saveLoadService = &services::RequireService<services::ISaveLoadService>(*this);
}

void VariableUpgradePanel::OnStart() {
    // Comes before the first read of the value, so the two refreshes below show the level it
    // leaves behind.
    _variable->Initialize();
    Listen(_variable->ValueChangedEvent, [this](int /*level*/) {
        RefreshView();
        RefreshButton();
    });
    RefreshView();
    RefreshButton();
    // Tied to the panel's lifetime rather than the button's: a panel destroyed
    // before its button must not hear the button's clicks.
    Listen(_upgradeButton->OnClick, [this] { Upgrade(); });
}

void VariableUpgradePanel::RefreshView() {
    const int level = _variable->Value();
    _valueText->SetText(std::to_string(level));
    std::optional<int> price = PriceOfNextLevel(level);
    // No price below MaxValue means the list is too short. With three prices and a MaxValue of 5,
    // level 3 logs this error, and the label still shows MaxText.
    if (!price && level < _variable->MaxValue()) {
        engine::Log::EngineError("VariableUpgradePanel on '" + Owner().Name() + "' has no price for level " +
                                 std::to_string(level) + " (_costValues has " + std::to_string(_costValues.size()) +
                                 "): the next level is not for sale");
    }
    _costText->SetText(price ? ui::AbbreviationUtility::AbbreviateNumber(static_cast<float>(*price)) : MaxText);
}

void VariableUpgradePanel::RefreshButton() {
    std::optional<int> price = PriceOfNextLevel(_variable->Value());
    _upgradeButton->SetInteractable(price.has_value() && _gameVariables->CoinsCount() >= *price);
}

// A refused purchase is silent: the button already shows that it cannot be bought.
void VariableUpgradePanel::Upgrade() {
    const int level = _variable->Value();
    std::optional<int> price = PriceOfNextLevel(level);
    // The price and the level it bought are kept together or not at all.
    services::SaveUnit unit(_saveLoadService);
    // The save unit is already open, so the spending falls inside it together with SetValue. The
    // level rises only after the coins are taken.
    if (!price || !_gameVariables->TrySpendCoins(*price)) {
        return;
    }
    _variable->SetValue(level + 1);
    engine::Haptics::Pulse(engine::HapticKind::SUCCESS);
}

std::optional<int> VariableUpgradePanel::PriceOfNextLevel(int level) const {
    // An index equal to the size is already out of range: with prices 10 and 20, level 1 costs 20
    // and level 2 has no price.
    if (level >= _variable->MaxValue() || level < 0 || static_cast<std::size_t>(level) >= _costValues.size()) {
        return std::nullopt;
    }
    return _costValues[static_cast<std::size_t>(level)];
}

} // namespace nestwild::machines
