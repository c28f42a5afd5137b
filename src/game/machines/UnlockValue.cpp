/*
 * Reads an integer flag as a yes or no: only 1 gives yes, and a value other than 0 or 1 is also
 * logged.
 */
#include "machines/UnlockValue.h"

#include "engine/base/Log.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace nestwild::machines {

bool IsUnlockValue(int value, const engine::Component& upgrader) {
    if (value == 0) {
        return false;
    }
    if (value == 1) {
        return true;
    }
    engine::Log::Info("Unexpected unlock value on " + upgrader.Owner().Name());
    return false;
}

} // namespace nestwild::machines
