/*
 * Stores position, rotation and scale relative to the parent and works out world values when they
 * are asked for. The parent and child links belong to the owning SceneObject, and the hierarchy
 * calls go through to it. Local setters write and then invalidate this transform and everything
 * below it; world setters first convert into the parent's space. A later world read rebuilds the
 * cached matrix and rotation from the parent's, as far up the chain as needed.
 */
#include "engine/core/Transform.h"

#include "engine/core/SceneObject.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

namespace engine {

Transform* Transform::Parent() const {
    SceneObject* parent = _owner->Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    _owner->SetParent(parent ? &parent->Owner() : nullptr, worldPositionStays);
}

int Transform::ChildCount() const {
    return _owner->ChildCount();
}

Transform& Transform::GetChild(int index) const {
    return _owner->Child(index).GetTransform();
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->Parent()) {
        if (t == &ancestor) {
            return true;
        }
    }
    return false;
}

void Transform::SetLocalPosition(const glm::vec3& position) {
    _localPosition = position;
    InvalidateWorld();
}

// Normalized because the matrix conversion and the rotation products expect a unit quaternion.
void Transform::SetLocalRotation(const glm::quat& rotation) {
    _localRotation = glm::normalize(rotation);
    InvalidateWorld();
}

void Transform::SetLocalScale(const glm::vec3& scale) {
    _localScale = scale;
    InvalidateWorld();
}

// Relies on a dirty transform having only dirty descendants, which holds because recomputing a
// child reads, and so refreshes, its parent first. Three setters in a row without a world read in
// between move the version on once, not three times.
void Transform::InvalidateWorld() {
    if (_dirty) {
        return; // so is everything below, and no one has read a number since it was moved on
    }
    _dirty = true;
    ++_version;
    for (int i = 0, count = ChildCount(); i < count; ++i) {
        GetChild(i).InvalidateWorld();
    }
}

// A point is scaled first, then rotated, then moved. Local (1,0,0) under an unrotated parent at
// (5,0,0) with scale 2 lands at (7,0,0). The rotation is cached apart from the matrix so that
// scale never mixes into it.
void Transform::Recompute() const {
    glm::mat4 local = glm::translate(glm::mat4(1.0f), _localPosition) * glm::mat4_cast(_localRotation) *
                      glm::scale(glm::mat4(1.0f), _localScale);
    if (const Transform* parent = Parent()) {
        _localToWorld = parent->LocalToWorld() * local;
        _worldRotation = glm::normalize(parent->Rotation() * _localRotation);
    } else {
        _localToWorld = local;
        _worldRotation = _localRotation;
    }
    _dirty = false;
}

const glm::mat4& Transform::LocalToWorld() const {
    UpdateCache();
    return _localToWorld;
}

// Inverted anew on each call; it needs every scale in the chain to be non-zero.
glm::mat4 Transform::WorldToLocal() const {
    return glm::inverse(LocalToWorld());
}

glm::vec3 Transform::Position() const {
    return glm::vec3(LocalToWorld()[3]);
}

glm::quat Transform::Rotation() const {
    UpdateCache();
    return _worldRotation;
}

// A plain product per axis that ignores rotation: a child turned 90 degrees about y under a parent
// scaled (2,1,1) still reports (2,1,1), though the stretch runs along its own z.
glm::vec3 Transform::LossyScale() const {
    const glm::vec3 parentScale = Parent() ? Parent()->LossyScale() : glm::vec3(1.0f);
    return parentScale * _localScale;
}

void Transform::SetPosition(const glm::vec3& position) {
    const Transform* parent = Parent();
    _localPosition = parent ? glm::vec3(parent->WorldToLocal() * glm::vec4(position, 1.0f)) : position;
    InvalidateWorld();
}

// The parent's turn is taken off first: a world turn of 90 degrees about y under a parent turned
// 30 leaves 60 locally.
void Transform::SetRotation(const glm::quat& rotation) {
    const Transform* parent = Parent();
    _localRotation = glm::normalize(parent ? glm::inverse(parent->Rotation()) * rotation : rotation);
    InvalidateWorld();
}

void Transform::SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation) {
    // The same sums as SetPosition then SetRotation, with the parent found once:
    // a flying item sets both every frame.
    if (const Transform* parent = Parent()) {
        _localPosition = glm::vec3(parent->WorldToLocal() * glm::vec4(position, 1.0f));
        _localRotation = glm::normalize(glm::inverse(parent->Rotation()) * rotation);
    } else {
        _localPosition = position;
        _localRotation = glm::normalize(rotation);
    }
    InvalidateWorld();
}

glm::vec3 Transform::TransformPoint(const glm::vec3& point) const {
    return glm::vec3(LocalToWorld() * glm::vec4(point, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& point) const {
    return glm::vec3(WorldToLocal() * glm::vec4(point, 1.0f));
}

// Rotation only, so the length is kept and neither scale nor position counts, unlike
// TransformPoint.
glm::vec3 Transform::TransformDirection(const glm::vec3& direction) const {
    return Rotation() * direction;
}

glm::vec3 Transform::InverseTransformDirection(const glm::vec3& direction) const {
    return glm::inverse(Rotation()) * direction;
}

glm::vec3 Transform::Forward() const {
    return Rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
}
glm::vec3 Transform::Right() const {
    return Rotation() * glm::vec3(1.0f, 0.0f, 0.0f);
}
glm::vec3 Transform::Up() const {
    return Rotation() * glm::vec3(0.0f, 1.0f, 0.0f);
}

// A vector shorter than about 1e-6 has no usable direction and leaves the rotation as it was.
void Transform::SetForward(const glm::vec3& forward) {
    if (glm::dot(forward, forward) < 1e-12f) {
        return;
    }
    // Left-handed world: +z forward, +y up.
    glm::vec3 direction = glm::normalize(forward);
    glm::vec3 up(0.0f, 1.0f, 0.0f);
    // Within about 0.8 degrees of straight up or down, world up is nearly parallel to the
    // direction and cannot fix the roll, so z stands in for it.
    if (std::abs(glm::dot(direction, up)) > 0.9999f) {
        up = glm::vec3(0.0f, 0.0f, 1.0f);
    }
    SetRotation(glm::quatLookAtLH(direction, up));
}

// A point at the object's own position gives a zero vector, so the rotation stays.
void Transform::LookAt(const glm::vec3& worldPoint) {
    SetForward(worldPoint - Position());
}

} // namespace engine
