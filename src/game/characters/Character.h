#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace nestwild::characters {

class AgentMover;

// The base of walking characters other than the hero. Here a move is a
// direction step; a visitor overrides it to walk to a point.
class Character : public engine::Component {
public:
    void Reflect(engine::FieldVisitor& visitor) override;

    // Wakes a mover that a stop switched off, then steps toward `pos` as a direction.
    virtual void Move(engine::Vector3 pos);
    // For good (`isDisabling`): the mover component is switched off and the agent
    // left alone. Otherwise the character's walk ends where it stands.
    virtual void Stop(bool isDisabling);

protected:
    engine::Ref<AgentMover> _mover;
};

} // namespace nestwild::characters
