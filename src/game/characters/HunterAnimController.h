#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <string>

namespace engine {
class Animator;
}

namespace nestwild::characters {

class PlayerMove;

// The hunting model's walk switch. Its layer 1 is the walking upper body, so it
// weighs 1 while the hero moves, the opposite of the park model's standing layer.
class HunterAnimController : public engine::Component {
public:
    void Reflect(engine::FieldVisitor& visitor) override;
    void OnStart() override;

    bool IsMoving() const { return _isMoving; }

private:
    void SetIsMoving(bool isMoving);
    void CheckMoving(const engine::Vector3& direction);

    engine::Ref<PlayerMove> _mover;
    engine::Ref<engine::Animator> _anim;
    bool _isMoving = false;
    std::string _isMovingKey = "IsMoving";
};

} // namespace nestwild::characters
