/*
 * Turns two levels held in saveable variables into a carrying size and a walking speed. On start
 * both variables are initialised and listened to, and each change leads to a refresh that looks
 * the current level up in its authored array and passes the entry to the items collection or the
 * nav agent. The two stats are independent, so a gap in one array leaves the other working.
 */
#include "characters/CharacterStatsChanger.h"

#include "items/ItemsCollection.h"
#include "services/SaveableVariable.h"

#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/data/FieldVisitor.h"
#include "engine/navigation/NavAgent.h"

#include <cstddef>
#include <string>

namespace nestwild::characters {

namespace {

// The value for `level`, or null with an error line when the authored array
// is shorter than the variable's range: the stat then stays as it is.
template <class T>
const T* LevelValue(const std::vector<T>& values, int level, const char* arrayName, const engine::Component& owner) {
    // Levels count from 0: with 3 entries, levels 0 to 2 pass, while 3 and -1 are logged and give
    // null.
    if (level < 0 || static_cast<std::size_t>(level) >= values.size()) {
        engine::Log::Error("CharacterStatsChanger on " + owner.Owner().Name() + " has no " + arrayName +
                           " entry for level " + std::to_string(level) + " (it has " + std::to_string(values.size()) +
                           ")");
        return nullptr;
    }
    // Points into the caller's vector, so it is valid only until that vector changes; both
    // refreshes use it at once.
    return &values[static_cast<std::size_t>(level)];
}

} // namespace

void CharacterStatsChanger::Reflect(engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_agent", _agent);
    visitor.Field("_itemsCollection", _itemsCollection);
    visitor.Field("_powerSaveableVariable", _powerSaveableVariable);
    visitor.Field("_speedSaveableVariable", _speedSaveableVariable);
    visitor.Field("_powerByLevelValues", _powerByLevelValues);
    visitor.Field("_speedByLevelValues", _speedByLevelValues);
}

void CharacterStatsChanger::OnStart() {
    _powerSaveableVariable->Initialize();
    _speedSaveableVariable->Initialize();
    Listen(_powerSaveableVariable->ValueChangedEvent, [this](int /*level*/) { RefreshPower(); });
    Listen(_speedSaveableVariable->ValueChangedEvent, [this](int /*level*/) { RefreshSpeed(); });
    // The listeners hear later changes only, so these direct calls apply the levels already held.
    RefreshPower();
    RefreshSpeed();
}

void CharacterStatsChanger::RefreshPower() {
    if (const int* size =
            LevelValue(_powerByLevelValues, _powerSaveableVariable->Value(), "_powerByLevelValues", *this)) {
        _itemsCollection->SetSize(*size);
    }
}

void CharacterStatsChanger::RefreshSpeed() {
    if (const float* speed =
            LevelValue(_speedByLevelValues, _speedSaveableVariable->Value(), "_speedByLevelValues", *this)) {
        _agent->SetSpeed(*speed);
    }
}

} // namespace nestwild::characters
