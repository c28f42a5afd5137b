#pragma once

#include "engine/events/Event.h"
#include "engine/events/Subscription.h"
#include "engine/events/SubscriptionTarget.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

// The engine's streams: every frame (step 5, after OnUpdate), every physics step
// (after OnPhysicsStep), after every frame (step 8) and one-shot timers on scaled
// time (step 6). They run whatever their subscriber's state, until disposed.
class FrameStreams {
public:
    FrameStreams();
    ~FrameStreams();

    Event<> everyFrame{"EveryFrame"};
    Event<> everyPhysicsStep{"EveryPhysicsStep"};
    Event<> afterEveryFrame{"AfterEveryFrame"};

    // Never fires in the frame it was made in, like a routine waiting for time.
    Subscription After(double dueTime, std::int64_t frame, std::function<void()> handler);
    // Fires the timers due at `now`, in the order they were made.
    void FireTimers(double now, std::int64_t frame);

private:
    class Timers;
    std::shared_ptr<Timers> _timers;
};

} // namespace engine
