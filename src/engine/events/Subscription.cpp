/*
 * Moves and ends a single connection. An id of 0 marks an empty handle, so repeated Dispose calls
 * disconnect only once.
 */
#include "engine/events/Subscription.h"

#include "engine/events/SubscriptionBag.h"

namespace engine {

Subscription::Subscription(Subscription&& other) noexcept : _target(std::move(other._target)), _id(other._id) {
    other._id = 0;
}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        // The connection held so far ends before the new one is taken over, so assigning over a
        // live handle disconnects it.
        Dispose();
        _target = std::move(other._target);
        _id = other._id;
        other._id = 0;
    }
    return *this;
}

void Subscription::Dispose() {
    if (_id == 0) {
        return;
    }
    // Clear first: the target may run code that disposes this handle again.
    std::uint64_t id = _id;
    _id = 0;
    if (auto target = _target.lock()) {
        _target.reset();
        target->Unsubscribe(id);
    }
}

void Subscription::In(SubscriptionBag& bag) {
    bag.Add(std::move(*this));
}

} // namespace engine
