#pragma once

#include "services/ISaveLoadService.h"

namespace nestwild::services {

// Saves that only make sense together: coins taken from the balance and the
// sum they paid, a level and the price it cost. Every save made while a unit
// lives reaches the disk in one commit when it ends, so a killed game keeps
// all of them or none. Without a save service (a bench with nothing to keep)
// it does nothing.
class SaveUnit {
public:
    explicit SaveUnit(ISaveLoadService* service) : _service(service) {
        if (_service != nullptr) {
            _service->BeginUnit();
        }
    }
    ~SaveUnit() {
        if (_service != nullptr) {
            _service->EndUnit();
        }
    }
    SaveUnit(const SaveUnit&) = delete;
    SaveUnit& operator=(const SaveUnit&) = delete;

private:
    ISaveLoadService* _service;
};

} // namespace nestwild::services
