#pragma once

#include "engine/events/Event.h"

namespace engine {

class Collider;

// Trigger enters, stays and exits of one scene object's colliders, as streams.
// The physics system raises them beside the components' trigger hooks; they run
// whatever the subscriber's enabled or active state, until disposed.
struct TriggerStreams {
    Event<Collider&> Enter{"Triggers().Enter"};
    Event<Collider&> Stay{"Triggers().Stay"};
    Event<Collider&> Exit{"Triggers().Exit"};
};

} // namespace engine
