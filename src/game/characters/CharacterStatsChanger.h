#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

class ItemsCollection;
class SaveableVariable;

namespace engine {
class NavAgent;
}

namespace Internal::GameLogic::Hero {

// The hero's capacity ("power") and walking speed from per-level arrays, the
// stats partner of the input-service steering. A level bought later applies at once.
class CharacterStatsChanger : public engine::Component {
public:
    void Reflect(engine::FieldVisitor& visitor) override;
    void OnStart() override;

private:
    // Each reads its variable's Value again rather than the event's argument.
    void RefreshPower();
    void RefreshSpeed();

    engine::Ref<engine::NavAgent> _agent;
    engine::Ref<ItemsCollection> _itemsCollection;
    engine::Ref<SaveableVariable> _powerSaveableVariable;
    engine::Ref<SaveableVariable> _speedSaveableVariable;
    std::vector<int> _powerByLevelValues;
    std::vector<float> _speedByLevelValues;
};

} // namespace Internal::GameLogic::Hero
