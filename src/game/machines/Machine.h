#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

#include <string>
#include <string_view>

namespace nestwild::services {
class ISaveLoadService;
} // namespace nestwild::services

namespace nestwild::ui {
class SceneObjectAnimatedActivator;
} // namespace nestwild::ui

namespace nestwild::machines {

// A purchasable park element: closed (not offered yet), open (its purchase zone is
// shown) or created (bought and built). The state is stored under the object's
// name, and every start replays the transition it stands for, with its events, so
// whatever follows a machine rebuilds its effects without storing anything.
class Machine : public engine::Component {
public:
    static constexpr std::string_view SaveKeyPrefixStart = "Machine_";

    bool IsOpen() const { return _isOpen; }
    bool IsCreated() const { return _isCreated; }
    const std::string& SaveKeyPrefix() const { return _saveKeyPrefix; }

    // Offers the machine. Once created it stays created, so this does nothing
    // then; on an open machine it runs again (the form replays its appearance).
    virtual void OpenMachine();
    // Builds the machine from any state. Every call repeats the whole transition.
    virtual void CreateMachine();

    void Reflect(engine::FieldVisitor& visitor) override;
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    // Raised after the state has changed and been saved.
    engine::Event<Machine&> CreateMachineEvent{"CreateMachineEvent"};
    engine::Event<Machine&> OpenMachineEvent{"OpenMachineEvent"};

protected:
    virtual void Initialize();
    virtual void LoadData();
    virtual void SaveData();

private:
    void Construct();
    void HideForms();
    void RegisterName();
    std::string Key(std::string_view valueName) const;

    engine::Ref<ui::SceneObjectAnimatedActivator> _openForm;
    engine::Ref<ui::SceneObjectAnimatedActivator> _createForm;
    bool _defaultOpen = false;
    bool _defaultCreated = false;

    std::string _saveKeyPrefix;
    const std::string _isOpenSaveKey = "IsOpen";
    const std::string _isCreatedSaveKey = "IsCreated";
    bool _isOpen = false;
    bool _isCreated = false;
    services::ISaveLoadService* _saveLoadService = nullptr;
};

} // namespace nestwild::machines
