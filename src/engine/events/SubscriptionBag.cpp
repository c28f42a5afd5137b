#include "engine/events/SubscriptionBag.h"

namespace engine {

void SubscriptionBag::Add(Subscription subscription) {
    if (_disposed) {
        subscription.Dispose();
        return;
    }
    _subscriptions.push_back(std::move(subscription));
}

void SubscriptionBag::Clear() {
    // Disposing may run code that adds to this bag again (a routine stopped here
    // ends and its owner reacts): take the list out first and repeat until empty.
    while (!_subscriptions.empty()) {
        std::vector<Subscription> taken;
        taken.swap(_subscriptions);
        for (auto& subscription : taken) {
            subscription.Dispose();
        }
    }
}

void SubscriptionBag::Dispose() {
    _disposed = true;
    Clear();
}

} // namespace engine
