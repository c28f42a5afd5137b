#pragma once

#include <cstdint>

namespace engine {

// Whatever hands out subscriptions (an event, a stream, the message bus, the
// routine scheduler) implements this so that a Subscription can take itself back.
// Targets live in shared_ptrs; a subscription holds a weak_ptr, so one that
// outlives its target disposes as a no-op.
class SubscriptionTarget {
public:
    virtual ~SubscriptionTarget() = default;
    virtual void Unsubscribe(std::uint64_t id) = 0;
};

} // namespace engine
