/*
 * Holds an open flag and mirrors it into the animator's bool. The animator is looked up on create,
 * so the default state applied on start already reaches it.
 */
#include "utils/Door.h"

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/data/FieldVisitor.h"

namespace nestwild::utils {

void Door::Reflect(engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_defaultOpenState", _defaultOpenState);
}

void Door::OnCreate() {
    _animator = Owner().Get<engine::Animator>();
}

void Door::OnStart() {
    SetIsOpen(_defaultOpenState);
}

void Door::SetIsOpen(bool isOpen) {
    _isOpen = isOpen;
    // Without an animator the flag still changes.
    if (_animator) {
        _animator->SetBool(IsOpenAnimatorKey, isOpen);
    }
}

} // namespace nestwild::utils
