/*
 * Flips a boolean for each bus message of the authored type and raises the new state to its
 * handlers.
 */
#include "services/StateChanger.h"

#include "engine/data/FieldVisitor.h"
#include "engine/events/MessageBus.h"

namespace nestwild::services {

void StateChanger::Reflect(engine::FieldVisitor& visitor) {
    engine::Component::Reflect(visitor);
    visitor.Field("_isActive", _isActive);
    visitor.Field("_reactType", _reactType);
}

void StateChanger::OnStart() {
    if (StateChangedAction.HasSubscribers()) {
        StateChangedAction.Raise(_isActive);
    }
    // Listening begins here, so messages sent before the start do not flip the state. The lambdas
    // capture this, hence the subscription is owned by the component.
    engine::MessageBus::Global()
        .Receive<GameMessage>([this](const GameMessage& message) { return message.type == _reactType; },
                              [this](const GameMessage& /*message*/) { OnMessage(); })
        .OwnedBy(*this);
}

void StateChanger::OnMessage() {
    _isActive = !_isActive;
    StateChangedAction.Raise(_isActive);
}

} // namespace nestwild::services
