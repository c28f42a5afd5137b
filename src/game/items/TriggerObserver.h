#pragma once

#include "engine/core/Component.h"
#include "engine/events/Event.h"

namespace engine {
class Collider;
}

namespace nestwild::items {

// Lets a component listen to the trigger volume of another scene object: a take
// area watches a volume that sits on a child object.
class TriggerObserver : public engine::Component {
public:
    void OnTriggerEntered(engine::Collider& other) override;
    void OnTriggerExited(engine::Collider& other) override;

    // Every collider, whatever it carries.
    engine::Event<engine::Collider&> TriggerEnterEvent{"TriggerEnterEvent"};
    engine::Event<engine::Collider&> TriggerExitEvent{"TriggerExitEvent"};
};

} // namespace nestwild::items
