#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Subscription.h"

#include <string>
#include <vector>

namespace nestwild::machines {
class Machine;
}

namespace nestwild::services {
class ISaveLoadService;
class SaveableVariable;
class UpgradeTiers;
} // namespace nestwild::services

namespace nestwild::park {

class DinoLevel;

// Keeps the levels of a paddock's dinosaurs in the store, under the name of its
// own object followed by the suffix: written after every feeding and when the
// game quits, restored before any dinosaur starts. It also opens the paddock's
// places as its capacity is upgraded.
class PaddockSaver : public engine::Component {
public:
    // Restores the levels before the dinosaurs' own start shows them.
    static constexpr int RestoreOrder = -100;

    const std::string& SaveName() const { return _saveName; }

    // A record that is not a list of levels leaves every dinosaur as it is; a
    // shorter list restores the dinosaurs it has entries for.
    void Load();
    void Save();

    int ExecutionOrder() const override { return RestoreOrder; }
    void OnCreate() override;
    void OnStart() override;
    void Reflect(engine::FieldVisitor& visitor) override;

private:
    // Opens every place the capacity of `level` covers that is not open yet.
    void OnCapacityChanged(int level);
    void OnQuitting();

    std::string _suffix;
    std::vector<engine::Ref<DinoLevel>> _placesLevels;
    engine::Ref<services::SaveableVariable> _capacityVariable;
    engine::Ref<services::UpgradeTiers> _upgradeTiers;
    std::vector<engine::Ref<machines::Machine>> _machines;

    std::vector<int> _capacityList;
    services::ISaveLoadService* _saveLoadService = nullptr;
    std::string _saveName;
    engine::Subscription _quitting;
};

} // namespace nestwild::park
