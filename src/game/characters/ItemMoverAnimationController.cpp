/*
 * Feeds a carrier's animator from two sources: the mover's velocity is polled each frame, while
 * the carried stack is read only when its count changes. The animator is looked up on the
 * component's own object at creation, and without one both writes are skipped.
 */
#include "characters/ItemMoverAnimationController.h"

#include "characters/JumpingAgentMover.h"
#include "items/ItemsCollection.h"

#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Vector3.h"

namespace nestwild::characters {

void ItemMoverAnimationController::Reflect(engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_itemsCollection", _itemsCollection);
    visitor.Field("_mover", _mover);
}

void ItemMoverAnimationController::OnCreate() {
    _animator = Owner().Get<engine::Animator>();
    if (!_animator) {
        engine::Log::Error("ItemMoverAnimationController on " + Owner().Name() + " has no Animator on its object");
    }
}

void ItemMoverAnimationController::OnStart() {
    // No refresh is made here, so the animator keeps its own StackIsEmpty value until the first
    // count change.
    Listen(_itemsCollection->ChangeItemsCountEvent, [this] { RefreshStackIsEmpty(); });
}

void ItemMoverAnimationController::OnUpdate() {
    if (_mover) {
        SetSpeed(engine::Length(_mover->CurrentVelocity()));
    }
}

void ItemMoverAnimationController::SetSpeed(float speed) {
    if (_animator) {
        // A speed of 4 is written as 0.5; values above 8 go past 1, as nothing clamps them.
        _animator->SetFloat(SpeedParameter, speed * SpeedScale);
    }
}

void ItemMoverAnimationController::RefreshStackIsEmpty() {
    if (_animator) {
        _animator->SetBool(StackIsEmptyParameter, _itemsCollection->IsEmpty());
    }
}

} // namespace nestwild::characters
