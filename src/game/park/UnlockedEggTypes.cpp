/*
 * Keeps the unlocked kinds free of duplicates, in first-added order, and signals on each call.
 */
#include "park/UnlockedEggTypes.h"

#include <algorithm>

namespace nestwild::park {

void UnlockedEggTypes::AddType(DinoType type) {
    if (std::find(_unlockedTypes.begin(), _unlockedTypes.end(), type) == _unlockedTypes.end()) {
        _unlockedTypes.push_back(type);
    }
    TypeUnlockedEvent.Raise();
}

} // namespace nestwild::park
