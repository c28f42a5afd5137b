#pragma once

#include "engine/core/Component.h"

#include <optional>
#include <vector>

namespace nestwild::services {

// What each upgrade level of one thing means (a machine, the cash boxes, the
// hero, an assistant kind, a paddock). The level stored in a saveable variable is
// the index into this table; tier 0 is where everything starts, so its cost is
// never charged.
class UpgradeTiers : public engine::Component {
public:
    struct MachineUpgradeTier {
        MachineUpgradeTier() = default;
        MachineUpgradeTier(float createSpeed, int capacity, int upgradeCost)
            : createSpeed(createSpeed), capacity(capacity), upgradeCost(upgradeCost) {}

        void Reflect(engine::FieldVisitor& visitor);

        // A walking speed, a recycle time or a collect time, depending on who reads it.
        float createSpeed = 0.0f;
        // A collection size, or for paddocks the number of open places.
        int capacity = 0;
        // The price of reaching this tier from the one below.
        int upgradeCost = 0;
    };

    void Reflect(engine::FieldVisitor& visitor) override;

    int GetTiersCount() const;
    // Each a fresh list in tier order: callers may change it freely.
    std::vector<int> GetCosts() const;
    std::vector<float> GetSpeed() const;
    std::vector<int> GetCapacity() const;

    // The tier of `level`; empty, with an error line naming the table and the
    // level, when the level lies outside the table (a level variable authored
    // with a maximum above the last tier).
    std::optional<MachineUpgradeTier> GetTier(int level) const;

private:
    std::vector<MachineUpgradeTier> _upgradeTiers;
};

} // namespace nestwild::services
