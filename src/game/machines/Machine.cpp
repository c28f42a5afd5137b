#include "machines/Machine.h"

#include "services/ISaveLoadService.h"
#include "services/MachineMessage.h"
#include "services/RequireService.h"
#include "ui/SceneObjectAnimatedActivator.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldVisitor.h"
#include "engine/events/MessageBus.h"

#include <unordered_map>

namespace nestwild::machines {

namespace {

// Every live machine of one game by its save-key prefix. Two machines with the
// same object name would read and overwrite each other's state (and their
// purchase zones' paid sums), which shows up much later as a park element bought
// for free. Games on other engines have saves and names of their own.
struct MachinesByPrefix {
    std::unordered_map<std::string, engine::Ref<Machine>> machines;
};

std::unordered_map<std::string, engine::Ref<Machine>>& MachinesOf(engine::Engine& engine) {
    return engine.Attachments().Get<MachinesByPrefix>().machines;
}

// "Park/Zone/CashBox": tells apart two objects that share a name.
std::string HierarchyPath(const engine::SceneObject& object) {
    std::string path = object.Name();
    for (const engine::Transform* parent = object.GetTransform().Parent(); parent != nullptr;
         parent = parent->Parent()) {
        path.insert(0, parent->Owner().Name() + "/");
    }
    return path;
}

} // namespace

void Machine::Reflect(engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_openForm", _openForm);
    visitor.Field("_createForm", _createForm);
    visitor.Field("_defaultOpen", _defaultOpen);
    visitor.Field("_defaultCreated", _defaultCreated);
    visitor.Method("OpenMachine", &Machine::OpenMachine);
    visitor.Method("CreateMachine", &Machine::CreateMachine);
}

void Machine::OnCreate() {
    Construct();
    HideForms();
    _saveKeyPrefix = std::string(SaveKeyPrefixStart) + Owner().Name();
    RegisterName();
    LoadData();
}

void Machine::Construct() {
    _saveLoadService = &services::RequireService<services::ISaveLoadService>(*this);
}

void Machine::HideForms() {
    // At once, without the disappear animation: the start replay shows the right one.
    if (ui::SceneObjectAnimatedActivator* openForm = _openForm.Get()) {
        openForm->Owner().SetActive(false);
    } else {
        engine::Log::EngineError("Machine on '" + Owner().Name() + "' has no _openForm: nothing shows it open");
    }
    if (ui::SceneObjectAnimatedActivator* createForm = _createForm.Get()) {
        createForm->Owner().SetActive(false);
    } else {
        engine::Log::EngineError("Machine on '" + Owner().Name() + "' has no _createForm: nothing shows it built");
    }
}

void Machine::RegisterName() {
    auto& machines = MachinesOf(GetEngine());
    auto [entry, added] = machines.try_emplace(_saveKeyPrefix, engine::Ref<Machine>(*this));
    if (added || entry->second == engine::Ref<Machine>(*this)) {
        return;
    }
    if (Machine* other = entry->second.Get()) {
        engine::Log::EngineError("Machines '" + HierarchyPath(other->Owner()) + "' and '" + HierarchyPath(Owner()) +
                                 "' have the same object name: they would share the saved state under '" +
                                 _saveKeyPrefix + "'");
        return;
    }
    entry->second = engine::Ref<Machine>(*this);
}

void Machine::OnDestroy() {
    auto& machines = MachinesOf(GetEngine());
    auto entry = machines.find(_saveKeyPrefix);
    if (entry != machines.end() && entry->second == engine::Ref<Machine>(*this)) {
        machines.erase(entry);
    }
}

void Machine::OnStart() {
    Initialize();
}

void Machine::Initialize() {
    if (_isCreated) {
        CreateMachine();
    } else if (_isOpen) {
        OpenMachine();
    }
}

void Machine::OpenMachine() {
    if (_isCreated) {
        return;
    }
    _isOpen = true;
    if (ui::SceneObjectAnimatedActivator* openForm = _openForm.Get()) {
        openForm->Activate();
    }
    SaveData();
    OpenMachineEvent.Raise(*this);
}

void Machine::CreateMachine() {
    _isOpen = true;
    _isCreated = true;
    if (ui::SceneObjectAnimatedActivator* openForm = _openForm.Get()) {
        openForm->Deactivate();
    }
    if (ui::SceneObjectAnimatedActivator* createForm = _createForm.Get()) {
        createForm->Activate();
    }
    SaveData();
    CreateMachineEvent.Raise(*this);
    engine::MessageBus::Global().Publish(services::MachineMessage(
        engine::Ref<engine::Component>(*this), services::MachineMessageType::RESOURCE_MACHINE_CREATED));
}

void Machine::LoadData() {
    int stored = 0;
    // Only exactly 1 means true: any other stored value reads as false.
    _isOpen = _saveLoadService->TryLoadInt(Key(_isOpenSaveKey), stored) && stored == 1;
    _isCreated = _saveLoadService->TryLoadInt(Key(_isCreatedSaveKey), stored) && stored == 1;
    // The defaults only ever add state: stored data never closes a default-open machine.
    if (_defaultCreated) {
        _isOpen = true;
        _isCreated = true;
    } else if (_defaultOpen) {
        _isOpen = true;
    }
}

void Machine::SaveData() {
    _saveLoadService->SaveInt(Key(_isOpenSaveKey), _isOpen ? 1 : 0);
    _saveLoadService->SaveInt(Key(_isCreatedSaveKey), _isCreated ? 1 : 0);
}

std::string Machine::Key(std::string_view valueName) const {
    std::string key = _saveKeyPrefix;
    key += valueName;
    return key;
}

} // namespace nestwild::machines
