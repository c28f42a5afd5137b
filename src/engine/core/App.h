#pragma once

#include "engine/events/Event.h"

namespace engine {

class PreferencesStore;

// Facts about the running application: dev mode (running inside the authoring
// tools; `--dev`), and the quitting notification raised before anything is
// destroyed at the end of a run.
class App {
public:
    static bool IsDevMode();
    static void SetDevMode(bool dev);
    static Event<>& Quitting();
    // The store the game saves into (SQLite in the game, in memory in tests).
    static PreferencesStore& Preferences();
    static void SetPreferences(PreferencesStore* store);
    // Drops every quitting subscriber (between engine runs in one process).
    static void Reset();
};

} // namespace engine
