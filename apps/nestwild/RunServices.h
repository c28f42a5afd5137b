#pragma once

#include "Options.h"

#include <memory>

class KillSwitchStore;

namespace engine {
class PreferencesStore;
}

// What every run sets up around the engine, window or not: the random generator's
// seed, dev mode and the preferences store. Lives longer than the engine, so the
// quitting notification can still save; on destruction the store is flushed and
// uninstalled.
class RunServices {
public:
    explicit RunServices(const Options& options);
    ~RunServices();
    RunServices(const RunServices&) = delete;
    RunServices& operator=(const RunServices&) = delete;

    // The store's kill switch when --kill-at-frame asks for one, else null.
    KillSwitchStore* KillSwitch() const { return _killSwitch; }

private:
    std::unique_ptr<engine::PreferencesStore> _store;
    KillSwitchStore* _killSwitch = nullptr;
};
