/*
 * Passes trigger entries and exits on as events carrying the same collider, raising each only when
 * it has subscribers.
 */
#include "items/TriggerObserver.h"

namespace nestwild::items {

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

} // namespace nestwild::items
