#pragma once

namespace nestwild::machines {

// Something with levels that a MachineUpgrader sells one by one. The implementer
// decides what a level means and whether it is kept across restarts; the
// upgrader only reads the level, raises it by one after a purchase and stops
// selling once it reaches MaxLevel.
class IUpgradable {
public:
    virtual ~IUpgradable() = default;

    virtual int MaxLevel() const = 0;
    virtual int Level() const = 0;
    virtual void SetLevel(int level) = 0;
};

} // namespace nestwild::machines
