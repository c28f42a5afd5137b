#include "machines/MachineActivator.h"

#include "machines/Machine.h"
#include "services/ISaveLoadService.h"
#include "services/RequireService.h"

#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/data/FieldVisitor.h"

#include <algorithm>

namespace nestwild::machines {

namespace {

// 0..limit, and 0 when the limit itself is below 0: never an inverted range.
int ClampToLimit(int value, int limit) {
    return std::max(0, std::min(value, limit));
}

} // namespace

void MachineActivator::Reflect(engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_machine", _machine);
    visitor.Field("_cost", _cost);
}

void MachineActivator::OnCreate() {
    Construct();
}

void MachineActivator::Construct() {
    _saveLoadService = &services::RequireService<services::ISaveLoadService>(*this);
}

void MachineActivator::OnStart() {
    Machine* machine = _machine.Get();
    if (machine == nullptr) {
        engine::Log::EngineError("MachineActivator on '" + Owner().Name() + "' has no _machine: nothing can be bought");
        // Closed to payments, so no zone takes coins that could never buy anything.
        _isTargetSumReached = true;
        return;
    }
    // The plain object name, without the machine's own "Machine_" prefix.
    _saveKeyPrefix = machine->Owner().Name() + "Cost";
    LoadCurrentSum();
}

void MachineActivator::LoadCurrentSum() {
    const std::string key = _saveKeyPrefix + _currentSumSaveKey;
    int stored = 0;
    if (!_saveLoadService->TryLoadInt(key, stored)) {
        stored = 0;
    } else if (stored < 0 || stored > _cost) {
        // A damaged or hand-edited store: a sum past the price would build the
        // element unpaid, so it counts as nothing paid, said once.
        engine::Log::Error("Stored '" + key + "' holds " + std::to_string(stored) + ", outside 0.." +
                           std::to_string(_cost) + "; reading it as 0");
        stored = 0;
    }
    // Through the setter even when nothing is stored: the key is written, the
    // viewers hear the sum, and a fully paid machine is built again.
    SetCurrentSum(stored);
}

void MachineActivator::SaveCurrentSum() {
    _saveLoadService->SaveInt(_saveKeyPrefix + _currentSumSaveKey, _currentSum);
}

void MachineActivator::AddMoney(int value) {
    if (_saveKeyPrefix.empty()) {
        return;
    }
    SetCurrentSum(_currentSum + ClampToLimit(value, _cost - _currentSum));
}

void MachineActivator::SetCurrentSum(int value) {
    // Never past the price: a sum above it would never equal the price again and
    // the machine could not be bought at all.
    _currentSum = ClampToLimit(value, _cost);
    SaveCurrentSum();
    CurrentSumChangedEvent.Raise(_currentSum);
    if (_currentSum == _cost) {
        ReachTargetSum();
    }
}

void MachineActivator::ReachTargetSum() {
    _isTargetSumReached = true;
    TargetSumReachedEvent.Raise();
    if (Machine* machine = _machine.Get()) {
        machine->CreateMachine();
    }
}

} // namespace nestwild::machines
