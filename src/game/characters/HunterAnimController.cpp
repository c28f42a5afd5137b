/*
 * Follows the steering directions of PlayerMove and reduces them to one walking flag, shown as an
 * animator bool and a layer weight that are written together.
 */
#include "characters/HunterAnimController.h"

#include "characters/PlayerMove.h"

#include "engine/animation/Animator.h"
#include "engine/data/FieldVisitor.h"

namespace nestwild::characters {

namespace {
constexpr int MovingLayer = 1;
}

void HunterAnimController::Reflect(engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_mover", _mover);
    visitor.Field("_anim", _anim);
    visitor.Field("_isMovingKey", _isMovingKey);
}

void HunterAnimController::OnStart() {
    Listen(_mover->MoveEvent, [this](const engine::Vector3& direction) { CheckMoving(direction); });
    // CheckMoving would skip this first write, because _isMoving already starts false, and the
    // layer weight would stay unset.
    SetIsMoving(false);
    _anim->SetBool(_isMovingKey, _isMoving);
}

void HunterAnimController::SetIsMoving(bool isMoving) {
    _isMoving = isMoving;
    _anim->SetBool(_isMovingKey, isMoving);
    _anim->SetLayerWeight(MovingLayer, isMoving ? 1.0f : 0.0f);
}

void HunterAnimController::CheckMoving(const engine::Vector3& direction) {
    const bool standing = engine::Approximately(direction, engine::Vector3{0.0f});
    // Equal flags mean a change: both true is a stop, both false is a start.
    if (standing == _isMoving) {
        SetIsMoving(!standing);
    }
}

} // namespace nestwild::characters
