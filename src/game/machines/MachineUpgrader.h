#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <optional>
#include <vector>

namespace engine {
class Label;
class SceneObject;
} // namespace engine

namespace nestwild::services {
class IGameVariables;
class ISaveLoadService;
} // namespace nestwild::services

namespace nestwild::machines {

class IUpgradable;
class Machine;

// A tappable object in the park that sells the levels of an upgradable thing one
// by one. It appears once its previous machine is built, shows the price of the
// next level and whether the coins cover it, and a quick tap buys that level. It
// switches itself off when the last level is bought.
class MachineUpgrader : public engine::Component {
public:
    // A press held longer than this is the player looking around, not a tap.
    static constexpr double TapMaxSeconds = 0.5;

    void Reflect(engine::FieldVisitor& visitor) override;
    void OnCreate() override;
    void OnStart() override;
    void OnPointerPressed() override;
    void OnPointerReleased() override;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool isOn);

private:
    void Construct();
    void RefreshAffordable();
    void ShowCost();
    void Upgrade();
    bool IsFullyUpgraded() const;
    // The price of the next level; empty with nothing to upgrade or a level the
    // price list does not reach, which is then not for sale.
    std::optional<int> CurrentPrice() const;
    void ReportNoPrice() const;

    engine::Ref<Machine> _previousMachine;
    // Index: the current level; the price of going one level up from it.
    std::vector<int> _cost;
    engine::Ref<engine::SceneObject> _body;
    engine::Ref<engine::Label> _costTextField;
    engine::Ref<engine::SceneObject> _activeState;
    engine::Ref<engine::SceneObject> _inactiveState;
    engine::Ref<IUpgradable> _upgradableObject;

    bool _isOn = false;
    bool _isActive = false;
    bool _isClicked = false;
    double _pressTime = 0.0;
    services::IGameVariables* _gameVariables = nullptr;
    services::ISaveLoadService* _saveLoadService = nullptr;
};

} // namespace nestwild::machines
