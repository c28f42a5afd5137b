#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class ItemsCollection;
class SaveableVariable;
class UpgradeTiers;

namespace engine {
class NavAgent;
}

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
    engine::Ref<ItemsCollection> _itemCollection;
    engine::Ref<SaveableVariable> _speedVariable;
    engine::Ref<SaveableVariable> _capacityVariable;
    engine::Ref<UpgradeTiers> _upgradeTiers;
};
