#pragma once

#include "Options.h"

#include <memory>

class KillSwitchStore;

namespace engine {
class PreferencesStore;
class StoreLock;
} // namespace engine

// What every run sets up around the engine, window or not: the random generator's
// seed, dev mode and the preferences store. Lives longer than the engine, so the
// quitting notification can still save; on destruction the store is flushed and
// uninstalled. The save is locked for the whole run: when another running game
// holds it, nothing is opened, one line says so and the run must end at once.
class RunServices {
public:
    explicit RunServices(const Options& options);
    ~RunServices();
    RunServices(const RunServices&) = delete;
    RunServices& operator=(const RunServices&) = delete;

    // False when another game holds the save; the caller exits non-zero.
    bool Ready() const { return _store != nullptr; }
    // The store's kill switch when --kill-at-frame asks for one, else null.
    KillSwitchStore* KillSwitch() const { return _killSwitch; }

private:
    std::unique_ptr<engine::StoreLock> _lock;
    std::unique_ptr<engine::PreferencesStore> _store;
    KillSwitchStore* _killSwitch = nullptr;
};
