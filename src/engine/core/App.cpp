/*
 * Keeps application-wide state in one object, built on first use, which the static App methods
 * read and change; a fresh-start request waits there as a flag until it is taken.
 */
#include "engine/core/App.h"

#include "engine/base/MemoryPreferencesStore.h"

#include <memory>
#include <utility>

namespace engine {

namespace {

struct AppState {
    bool dev = false;
    std::unique_ptr<Event<>> quitting = std::make_unique<Event<>>("Quitting");
    // Used until the application installs its own, so nothing ever writes nowhere.
    MemoryPreferencesStore fallback;
    // Points into this same object, so a copied or moved AppState would still aim at the old one.
    PreferencesStore* preferences = &fallback;
    bool freshStartRequested = false;
};

AppState& State() {
    static AppState state;
    return state;
}

} // namespace

bool App::IsDevMode() {
    return State().dev;
}
void App::SetDevMode(bool dev) {
    State().dev = dev;
}
Event<>& App::Quitting() {
    return *State().quitting;
}
PreferencesStore& App::Preferences() {
    return *State().preferences;
}

void App::SetPreferences(PreferencesStore* store) {
    State().preferences = store != nullptr ? store : &State().fallback;
}

void App::Reset() {
    // Replacing the event drops its subscribers, and a reference from an earlier Quitting() call
    // dangles afterwards.
    State().quitting = std::make_unique<Event<>>("Quitting");
    State().freshStartRequested = false;
}

void App::RequestFreshStart() {
    State().freshStartRequested = true;
}

bool App::TakeFreshStartRequest() {
    return std::exchange(State().freshStartRequested, false);
}

} // namespace engine
