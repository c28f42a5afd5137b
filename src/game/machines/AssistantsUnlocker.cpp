/*
 * Switches an object on when a saved variable passes the unlock test, checked once at creation and
 * again on each reported change.
 */
#include "machines/AssistantsUnlocker.h"

#include "machines/UnlockValue.h"
#include "services/SaveableVariable.h"

#include "engine/core/SceneObject.h"
#include "engine/data/FieldVisitor.h"

namespace nestwild::machines {

void AssistantsUnlocker::Reflect(engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_assistant", _assistant);
    visitor.Field("_unlockVariable", _unlockVariable);
}

void AssistantsUnlocker::OnCreate() {
    // Has to precede the read below, as the variable's own object may not have loaded it yet.
    _unlockVariable->Initialize();
    CheckUnlock(_unlockVariable->Value());
}

void AssistantsUnlocker::OnStart() {
    Listen(_unlockVariable->ValueChangedEvent, [this](int value) { CheckUnlock(value); });
}

void AssistantsUnlocker::CheckUnlock(int value) {
    if (IsUnlockValue(value, *this)) {
        _assistant->SetActive(true);
    }
}

} // namespace nestwild::machines
