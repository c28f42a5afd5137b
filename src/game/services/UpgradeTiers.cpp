/*
 * Holds an authored table of tiers and serves it in two ways: as whole columns of costs, speeds or
 * capacities, or as one tier looked up by level. Nothing here changes the table after it is
 * reflected. Columns and lookups share the same index, so entry i of any list belongs to level i.
 */
#include "services/UpgradeTiers.h"

#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/data/FieldVisitor.h"

#include <cstddef>
#include <string>

namespace nestwild::services {

void UpgradeTiers::MachineUpgradeTier::Reflect(engine::FieldVisitor& visitor) {
    visitor.Field("createSpeed", createSpeed);
    visitor.Field("capacity", capacity);
    visitor.Field("upgradeCost", upgradeCost);
}

void UpgradeTiers::Reflect(engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_upgradeTiers", _upgradeTiers);
}

// One more than the highest valid level, since levels count from 0.
int UpgradeTiers::GetTiersCount() const {
    return static_cast<int>(_upgradeTiers.size());
}

// Tier 0's cost is included to keep indices equal to levels: entry 2 is the price of going from
// level 1 to 2.
std::vector<int> UpgradeTiers::GetCosts() const {
    std::vector<int> costs;
    costs.reserve(_upgradeTiers.size());
    for (const MachineUpgradeTier& tier : _upgradeTiers) {
        costs.push_back(tier.upgradeCost);
    }
    return costs;
}

std::vector<float> UpgradeTiers::GetSpeed() const {
    std::vector<float> speeds;
    speeds.reserve(_upgradeTiers.size());
    for (const MachineUpgradeTier& tier : _upgradeTiers) {
        speeds.push_back(tier.createSpeed);
    }
    return speeds;
}

std::vector<int> UpgradeTiers::GetCapacity() const {
    std::vector<int> capacities;
    capacities.reserve(_upgradeTiers.size());
    for (const MachineUpgradeTier& tier : _upgradeTiers) {
        capacities.push_back(tier.capacity);
    }
    return capacities;
}

// With three tiers, levels 0 to 2 return a copy of the tier, while -1 and 3 log an error and
// return empty.
std::optional<UpgradeTiers::MachineUpgradeTier> UpgradeTiers::GetTier(int level) const {
    if (level < 0 || static_cast<std::size_t>(level) >= _upgradeTiers.size()) {
        engine::Log::Error("UpgradeTiers on " + Owner().Name() + " has no tier " + std::to_string(level) + " (it has " +
                           std::to_string(_upgradeTiers.size()) + ")");
        return std::nullopt;
    }
    return _upgradeTiers[static_cast<std::size_t>(level)];
}

} // namespace nestwild::services
