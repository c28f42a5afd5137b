#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class NavAgent;
}

namespace nestwild::services {
class SaveableVariable;
class UpgradeTiers;
} // namespace nestwild::services

namespace nestwild::items {
class ItemsCollection;
} // namespace nestwild::items

namespace nestwild::characters {

// The hero's walking speed and carrying capacity, read from its upgrade tiers at
// the levels its two level variables hold; a level bought later applies at once.
//
// It is also how the park knows the hero: a trigger zone treats a collider as
// the player exactly when the collider's scene object carries a Player
// (`other.Owner().Get<Player>() != nullptr`), whichever steering the hero uses.
class Player : public engine::Component {
public:
    void Reflect(engine::FieldVisitor& visitor) override;
    void OnStart() override;

private:
    void SetSpeed(int index);
    void SetCapacity(int index);

    engine::Ref<engine::NavAgent> _agent;
    engine::Ref<items::ItemsCollection> _itemCollection;
    engine::Ref<services::SaveableVariable> _speedVariable;
    engine::Ref<services::SaveableVariable> _capacityVariable;
    engine::Ref<services::UpgradeTiers> _upgradeTiers;
};

} // namespace nestwild::characters
