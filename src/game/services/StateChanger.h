#pragma once

#include "services/GameMessage.h"

#include "engine/core/Component.h"
#include "engine/events/Event.h"

namespace nestwild::services {

// An on/off mode switched by one kind of game message (hunting, helicopter
// transfer). Each accepted message flips the state, so two in a row switch the
// mode on and off again.
class StateChanger : public engine::Component {
public:
    void Reflect(engine::FieldVisitor& visitor) override;
    void OnStart() override;

    bool IsActive() const { return _isActive; }

    // Handlers attached before the start hear the initial state; later ones hear flips only.
    engine::Event<bool> StateChangedAction{"StateChangedAction"};

private:
    void OnMessage();

    bool _isActive = false;
    GameMessageType _reactType = GameMessageType::HELICOPTER_TRANSFER;
};

} // namespace nestwild::services
