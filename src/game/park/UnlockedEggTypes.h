#pragma once

#include "items/EggProperty.h"
#include "utils/MonoSingleton.h"

#include "engine/events/Event.h"

#include <vector>

namespace nestwild::park {

// The kinds of dinosaur the park keeps, one entry each: hunting offers only
// these. Every paddock adds its own kind when it starts.
class UnlockedEggTypes : public utils::MonoSingleton<UnlockedEggTypes> {
public:
    using DinoType = items::EggProperty::DinoType;

    // Adds the kind if it is new; raises TypeUnlockedEvent either way, so that
    // listeners can take every call as "look at the list again".
    void AddType(DinoType type);
    // The live list: holders see later unlocks without asking again.
    std::vector<DinoType>& GetUnlockedTypes() { return _unlockedTypes; }

    engine::Event<> TypeUnlockedEvent{"TypeUnlockedEvent"};

private:
    std::vector<DinoType> _unlockedTypes;
};

} // namespace nestwild::park
