#pragma once

#include "engine/events/Subscription.h"

#include <vector>

namespace engine {

// Holds subscriptions until cleared. Clear() disposes them and leaves the bag
// usable; Dispose() does the same and makes every later Add dispose at once.
class SubscriptionBag {
public:
    SubscriptionBag() = default;
    SubscriptionBag(const SubscriptionBag&) = delete;
    SubscriptionBag& operator=(const SubscriptionBag&) = delete;
    ~SubscriptionBag() { Clear(); }

    void Add(Subscription subscription);
    int Count() const { return static_cast<int>(_subscriptions.size()); }
    void Clear();
    void Dispose();
    bool IsDisposed() const { return _disposed; }

private:
    std::vector<Subscription> _subscriptions;
    bool _disposed = false;
};

} // namespace engine
