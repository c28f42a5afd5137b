#pragma once

#include "engine/core/Component.h"
#include "engine/events/Event.h"

#include <string>

namespace nestwild::services {

class ISaveLoadService;

// One persisted integer kept within 0..MaxValue (an upgrade level, an unlock
// flag). Every assignment is clamped, saved and announced, also when the value
// does not change, so that readers can rely on the event as "the value was set".
class SaveableVariable : public engine::Component {
public:
    void Reflect(engine::FieldVisitor& visitor) override;
    void OnCreate() override;

    int Value() const { return _value; }
    // Clamps to 0..MaxValue, saves under the key, then raises ValueChangedEvent.
    // A variable assigned before anything initialised it loads itself first, so
    // the value never goes out under an empty key.
    void SetValue(int value);
    int MaxValue() const { return _maxValue; }
    // Loads the variable once. Creation order among components is not fixed, so
    // a reader calls it before reading Value; later calls do nothing.
    void Initialize();

    // The key in the preferences store; empty until initialised.
    const std::string& SaveKey() const { return _saveKey; }

    engine::Event<int> ValueChangedEvent{"ValueChangedEvent"};

private:
    void Assign(int value);

    std::string _valueName;
    // Keeps same-named values of different objects apart in the store.
    bool _concatParentObjectNameToSaveKey = false;
    int _maxValue = 10;
    int _defaultValue = 0;

    std::string _saveKey;
    int _value = 0;
    bool _isInit = false;
    ISaveLoadService* _saveLoadService = nullptr;
};

} // namespace nestwild::services
