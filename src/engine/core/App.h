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

    // Asks the application to end the game at the end of this frame, empty the
    // store and start again from its first scene, as a fresh install would.
    static void RequestFreshStart();
    // True once after a request: the application's loop asks after each frame.
    static bool TakeFreshStartRequest();
};

} // namespace engine
