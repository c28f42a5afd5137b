#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class NavAgent;
}

namespace nestwild::services {
class SaveableVariable;
} // namespace nestwild::services

namespace nestwild::items {
class ItemsCollection;
} // namespace nestwild::items

namespace nestwild::characters {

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
    engine::Ref<items::ItemsCollection> _itemsCollection;
    engine::Ref<services::SaveableVariable> _powerSaveableVariable;
    engine::Ref<services::SaveableVariable> _speedSaveableVariable;
    std::vector<int> _powerByLevelValues;
    std::vector<float> _speedByLevelValues;
};

} // namespace nestwild::characters
