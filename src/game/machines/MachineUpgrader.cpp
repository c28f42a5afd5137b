/*
 * Turns a quick tap into the purchase of one level. Start either switches the whole object off,
 * when nothing is left to buy, or sets the label, the affordable look and the visibility; later
 * coin changes refresh only the look. A press records its time, and the release decides whether to
 * spend and upgrade. The label, the look and the sum charged all come from CurrentPrice, which
 * asks the upgradable object for its level each time, so no copy of the level is kept here.
 */
#include "machines/MachineUpgrader.h"

#include "machines/IUpgradable.h"
#include "machines/Machine.h"
#include "services/IGameVariables.h"
#include "services/RequireService.h"
#include "services/SaveUnit.h"
#include "ui/AbbreviationUtility.h"

#include "engine/base/Haptics.h"
#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/data/FieldVisitor.h"
#include "engine/ui/Label.h"

#include <cstddef>
#include <string>

namespace nestwild::machines {

void MachineUpgrader::Reflect(engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_previousMachine", _previousMachine);
    visitor.Field("_cost", _cost);
    visitor.Field("_body", _body);
    visitor.Field("_costTextField", _costTextField);
    visitor.Field("_activeState", _activeState);
    visitor.Field("_deactiveState", _inactiveState);
    visitor.Field("_upgreadableObject", _upgradableObject);
}

void MachineUpgrader::OnCreate() {
    Construct();
    // Construct has to come first, as _gameVariables is null until then. The count sent with the
    // event is ignored because RefreshAffordable reads the balance itself.
    Listen(_gameVariables->ChangeCoinsCountEvent, [this](int /*coins*/) { RefreshAffordable(); });
}

void MachineUpgrader::Construct() {
    _gameVariables = &services::RequireService<services::IGameVariables>(*this);
    _saveLoadService = &services::RequireService<services::ISaveLoadService>(*this);
}

void MachineUpgrader::OnStart() {
    // Bought to the top in an earlier game: nothing is left to sell, so it stays
    // off as it was when the last level was bought.
    if (IsFullyUpgraded()) {
        Owner().SetActive(false);
        return;
    }
    RefreshAffordable();
    ShowCost();
    // Reading the state covers a machine that is already built, the subscription below one that is
    // built later.
    SetIsOn(_previousMachine->IsCreated());
    Listen(_previousMachine->CreateMachineEvent, [this](Machine& /*machine*/) { SetIsOn(true); });
}

void MachineUpgrader::SetIsOn(bool isOn) {
    _isOn = isOn;
    _body->SetActive(isOn);
}

void MachineUpgrader::RefreshAffordable() {
    std::optional<int> price = CurrentPrice();
    // With _cost {100, 250}, level 1 and 250 coins this is true, since an exact balance is enough;
    // at level 2 there is no price, so it is false however many coins there are.
    _isActive = price.has_value() && _gameVariables->CoinsCount() >= *price;
    _activeState->SetActive(_isActive);
    _inactiveState->SetActive(!_isActive);
}

void MachineUpgrader::ShowCost() {
    std::optional<int> price = CurrentPrice();
    if (!price) {
        ReportNoPrice();
        _costTextField->SetText("");
        return;
    }
    // A float holds whole numbers exactly up to 16,777,216; above that the label may be rounded,
    // while the sum charged stays the exact int.
    _costTextField->SetText(ui::AbbreviationUtility::AbbreviateNumber(static_cast<float>(*price)));
}

void MachineUpgrader::OnPointerPressed() {
    if (!_isOn) {
        return;
    }
    _isClicked = true;
    _pressTime = Time().SinceStart();
}

void MachineUpgrader::OnPointerReleased() {
    if (!_isOn || !_isClicked) {
        return;
    }
    _isClicked = false;
    // A hold of exactly 0.5 seconds still buys; a longer one ends silently, without the failure
    // pulse.
    if (Time().SinceStart() - _pressTime > TapMaxSeconds) {
        return;
    }
    std::optional<int> price = CurrentPrice();
    // The price and the level it bought are kept together or not at all.
    services::SaveUnit unit(_saveLoadService);
    // TrySpendCoins stands last because it takes the coins: it must not run without a price.
    // Failing any of the three conditions gives the failure pulse.
    if (_isActive && price && _gameVariables->TrySpendCoins(*price)) {
        Upgrade();
    } else {
        engine::Haptics::Pulse(engine::HapticKind::FAILURE);
    }
}

void MachineUpgrader::Upgrade() {
    engine::Haptics::Pulse(engine::HapticKind::SUCCESS);
    IUpgradable& upgradable = *_upgradableObject;
    // With MaxLevel 3, buying at level 1 sets 2 and _cost[2] is shown next; buying at level 2 sets
    // 3 and the object goes off.
    upgradable.SetLevel(upgradable.Level() + 1);
    if (IsFullyUpgraded()) {
        Owner().SetActive(false);
        return;
    }
    ShowCost();
    // The purchase's own coin change came before the level rose and compared the
    // balance with the old price; the new price is the one to show.
    RefreshAffordable();
}

bool MachineUpgrader::IsFullyUpgraded() const {
    const IUpgradable* upgradable = _upgradableObject.Get();
    // A missing upgradable counts as not finished, so start goes on to ShowCost, which logs the
    // error.
    return upgradable != nullptr && upgradable->Level() >= upgradable->MaxLevel();
}

std::optional<int> MachineUpgrader::CurrentPrice() const {
    const IUpgradable* upgradable = _upgradableObject.Get();
    if (upgradable == nullptr) {
        return std::nullopt;
    }
    const int level = upgradable->Level();
    if (level < 0 || static_cast<std::size_t>(level) >= _cost.size()) {
        return std::nullopt;
    }
    return _cost[static_cast<std::size_t>(level)];
}

void MachineUpgrader::ReportNoPrice() const {
    const IUpgradable* upgradable = _upgradableObject.Get();
    if (upgradable == nullptr) {
        engine::Log::EngineError("MachineUpgrader on '" + Owner().Name() +
                                 "' has no _upgreadableObject: it has nothing to sell");
        return;
    }
    engine::Log::EngineError("MachineUpgrader on '" + Owner().Name() + "' has no price for level " +
                             std::to_string(upgradable->Level()) + " (_cost has " + std::to_string(_cost.size()) +
                             "): the next level is not for sale");
}

} // namespace nestwild::machines
