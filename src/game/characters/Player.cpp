#include "characters/Player.h"

#include "items/ItemsCollection.h"
#include "services/SaveableVariable.h"
#include "services/UpgradeTiers.h"

#include "engine/data/FieldVisitor.h"
#include "engine/navigation/NavAgent.h"

#include <optional>

namespace nestwild::characters {

void Player::Reflect(engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_agent", _agent);
    visitor.Field("_itemCollection", _itemCollection);
    visitor.Field("_speedVariable", _speedVariable);
    visitor.Field("_capacityVariable", _capacityVariable);
    visitor.Field("_upgradeTiers", _upgradeTiers);
}

void Player::OnStart() {
    // The variables load themselves on creation; asking again costs nothing and
    // covers a variable on an object that was woken later than this one.
    _speedVariable->Initialize();
    _capacityVariable->Initialize();
    SetSpeed(_speedVariable->Value());
    SetCapacity(_capacityVariable->Value());
    Listen(_speedVariable->ValueChangedEvent, [this](int level) { SetSpeed(level); });
    Listen(_capacityVariable->ValueChangedEvent, [this](int level) { SetCapacity(level); });
}

// A level beyond the table (a variable authored with a larger maximum) keeps the
// current stats; GetTier reports it.
void Player::SetSpeed(int index) {
    if (std::optional<services::UpgradeTiers::MachineUpgradeTier> tier = _upgradeTiers->GetTier(index)) {
        _agent->SetSpeed(tier->createSpeed);
    }
}

void Player::SetCapacity(int index) {
    if (std::optional<services::UpgradeTiers::MachineUpgradeTier> tier = _upgradeTiers->GetTier(index)) {
        _itemCollection->SetSize(tier->capacity);
    }
}

} // namespace nestwild::characters
