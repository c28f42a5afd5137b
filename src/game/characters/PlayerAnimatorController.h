#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <string>

namespace engine {
class Animator;
}

namespace nestwild::items {
class ItemsCollection;
} // namespace nestwild::items

namespace nestwild::characters {

class PlayerMove;

// Shows the hero walking and carrying: two animator bools that follow the
// steering directions and the carried stack. Layer 1 holds the standing pose,
// so it weighs 1 only while the hero stands.
class PlayerAnimatorController : public engine::Component {
public:
    void Reflect(engine::FieldVisitor& visitor) override;
    void OnStart() override;

    bool IsMoving() const { return _isMoving; }
    bool IsCarrying() const { return _isCarrying; }

private:
    void SetIsMoving(bool isMoving);
    void SetIsCarrying(bool isCarrying);
    // The animator is written only when the state changes.
    void CheckMoving(const engine::Vector3& direction);
    void CheckCarrying();

    engine::Ref<PlayerMove> _mover;
    engine::Ref<items::ItemsCollection> _itemCollection;
    engine::Ref<engine::Animator> _anim;
    bool _isMoving = false;
    bool _isCarrying = false;
    std::string _isMovingKey = "IsMoving";
    std::string _isCarryingKey = "IsCarrying";
};

} // namespace nestwild::characters
