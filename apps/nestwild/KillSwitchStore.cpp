#include "KillSwitchStore.h"

#include <csignal>
#include <cstdlib>
#include <unistd.h>

void KillSwitchStore::Flush() {
    _store->Flush();
    if (_armed) {
        Kill();
    }
}

void KillSwitchStore::Kill() {
    // SIGKILL cannot be caught: no destructor, no flush, nothing of a clean exit.
    kill(getpid(), SIGKILL);
    std::abort(); // never reached
}
