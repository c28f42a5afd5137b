#pragma once

#include "engine/events/SubscriptionTarget.h"

#include <cstdint>
#include <memory>

namespace engine {

class SubscriptionBag;

// A move-only handle on one connection. Destroying or disposing it disconnects.
// `.OwnedBy(component)` hands it to the component's lifetime bag (disposed when the
// component is destroyed); `.In(bag)` hands it to any bag.
class Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<SubscriptionTarget> target, std::uint64_t id) : _target(std::move(target)), _id(id) {}
    Subscription(Subscription&& other) noexcept;
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Dispose(); }

    void Dispose();
    // True while connected to a target that is still alive.
    bool Connected() const { return _id != 0 && !_target.expired(); }

    void In(SubscriptionBag& bag);

    // Any owner with a lifetime bag: components, and whatever else keeps one.
    template <class Owner> void OwnedBy(Owner& owner) { In(owner.LifetimeBag()); }

private:
    std::weak_ptr<SubscriptionTarget> _target;
    std::uint64_t _id = 0;
};

} // namespace engine
