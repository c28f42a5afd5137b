#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

#include <string>

namespace nestwild::services {
class ISaveLoadService;
} // namespace nestwild::services

namespace nestwild::machines {

class Machine;

// The money paid into one machine so far, kept across restarts, and its price.
// Reaching the price builds the machine; a fully paid machine is built again on
// every start, beside the machine's own replay.
class MachineActivator : public engine::Component {
public:
    int Cost() const { return _cost; }
    int CurrentSum() const { return _currentSum; }
    bool IsTargetSumReached() const { return _isTargetSumReached; }

    // Pays `value` coins in; the caller has already taken them from the balance.
    // Whatever would go past the price is not taken in.
    void AddMoney(int value);

    void Reflect(engine::FieldVisitor& visitor) override;
    void OnCreate() override;
    void OnStart() override;

    engine::Event<int> CurrentSumChangedEvent{"CurrentSumChangedEvent"};
    engine::Event<> TargetSumReachedEvent{"TargetSumReachedEvent"};

protected:
    virtual void LoadCurrentSum();
    virtual void SaveCurrentSum();

private:
    void Construct();
    void SetCurrentSum(int value);
    void ReachTargetSum();

    engine::Ref<Machine> _machine;
    int _cost = 0;
    const std::string _currentSumSaveKey = "CurrentSum";
    std::string _saveKeyPrefix;
    bool _isTargetSumReached = false;
    int _currentSum = 0;
    services::ISaveLoadService* _saveLoadService = nullptr;
};

} // namespace nestwild::machines
