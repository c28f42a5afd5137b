/*
 * Loads one integer under a key built from authored fields and passes every later assignment
 * through the same clamp, save and announce step. OnCreate and SetValue both go through
 * Initialize, so whichever runs first does the load.
 */
#include "services/SaveableVariable.h"

#include "services/ISaveLoadService.h"
#include "services/RequireService.h"

#include "engine/core/SceneObject.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Mathf.h"

namespace nestwild::services {

void SaveableVariable::Reflect(engine::FieldVisitor& visitor) {
    engine::Component::Reflect(visitor);
    visitor.Field("_valueName", _valueName);
    visitor.Field("_concatParentObjectNameToSaveKey", _concatParentObjectNameToSaveKey);
    visitor.Field("_maxValue", _maxValue);
    visitor.Field("_defaultValue", _defaultValue);
}

void SaveableVariable::OnCreate() {
    _saveLoadService = &RequireService<ISaveLoadService>(*this);
    Initialize();
}

void SaveableVariable::SetValue(int value) {
    // On a variable not yet loaded, handlers hear the stored value first and then the new one.
    Initialize();
    Assign(value);
}

void SaveableVariable::Assign(int value) {
    // With a maximum of 10, 12 is kept as 10 and -3 as 0.
    _value = engine::Clamp(value, 0, _maxValue);
    _saveLoadService->SaveInt(_saveKey, _value);
    ValueChangedEvent.Raise(_value);
}

void SaveableVariable::Initialize() {
    if (_saveLoadService == nullptr) {
        _saveLoadService = &RequireService<ISaveLoadService>(*this);
    }
    if (_isInit) {
        return;
    }
    // Value "Level" on object "Barn" is stored under "Barn_Level", so renaming the object starts a
    // new key.
    _saveKey = _concatParentObjectNameToSaveKey ? Owner().Name() + "_" : std::string();
    _saveKey += _valueName;
    // Through the clamping assignment: a stored value above a lowered maximum is
    // clamped and written back, and an absent key is created with the default.
    Assign(_saveLoadService->LoadInt(_saveKey, _defaultValue));
    _isInit = true;
}

} // namespace nestwild::services
