#include "items/TriggerObserver.h"

void TriggerObserver::OnTriggerEntered(engine::Collider& other) {
    if (TriggerEnterEvent.HasSubscribers()) {
        TriggerEnterEvent.Raise(other);
    }
}

void TriggerObserver::OnTriggerExited(engine::Collider& other) {
    if (TriggerExitEvent.HasSubscribers()) {
        TriggerExitEvent.Raise(other);
    }
}
