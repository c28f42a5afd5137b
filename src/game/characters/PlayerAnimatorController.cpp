/*
 * Reduces two event streams to two remembered flags, walking and carrying, and passes them to the
 * animator. Directions from PlayerMove arrive repeatedly while the hero is steered, so each check
 * compares with the remembered flag and writes only on a change.
 */
#include "characters/PlayerAnimatorController.h"

#include "characters/PlayerMove.h"
#include "items/ItemsCollection.h"

#include "engine/animation/Animator.h"
#include "engine/data/FieldVisitor.h"

namespace nestwild::characters {

namespace {
constexpr int StandingLayer = 1;
}

void PlayerAnimatorController::Reflect(engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_mover", _mover);
    visitor.Field("_itemCollection", _itemCollection);
    visitor.Field("_anim", _anim);
    visitor.Field("_isMovingKey", _isMovingKey);
    visitor.Field("_isCarryingKey", _isCarryingKey);
}

void PlayerAnimatorController::OnStart() {
    Listen(_mover->MoveEvent, [this](const engine::Vector3& direction) { CheckMoving(direction); });
    Listen(_itemCollection->ChangeItemsCountEvent, [this] { CheckCarrying(); });
    // Called directly rather than through CheckMoving, which would see no change from the initial
    // false and leave the standing layer's weight unset.
    SetIsMoving(false);
    _anim->SetBool(_isMovingKey, _isMoving);
    // Carrying is left alone until the stack first changes.
}

void PlayerAnimatorController::SetIsMoving(bool isMoving) {
    _isMoving = isMoving;
    _anim->SetBool(_isMovingKey, isMoving);
    _anim->SetLayerWeight(StandingLayer, isMoving ? 0.0f : 1.0f);
}

void PlayerAnimatorController::SetIsCarrying(bool isCarrying) {
    _isCarrying = isCarrying;
    _anim->SetBool(_isCarryingKey, isCarrying);
}

void PlayerAnimatorController::CheckMoving(const engine::Vector3& direction) {
    const bool standing = engine::Approximately(direction, engine::Vector3{0.0f});
    // Equal flags mean the state flipped: standing while marked as moving, or a direction while
    // marked as still.
    if (standing == _isMoving) {
        SetIsMoving(!standing);
    }
}

void PlayerAnimatorController::CheckCarrying() {
    const int count = _itemCollection->Count();
    // Going from 0 items to 1 sets the flag, 1 to 5 writes nothing, and 5 to 0 clears it.
    if (count == 0 && _isCarrying) {
        SetIsCarrying(false);
    } else if (count > 0 && !_isCarrying) {
        SetIsCarrying(true);
    }
}

} // namespace nestwild::characters
