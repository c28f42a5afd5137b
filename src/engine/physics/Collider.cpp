/*
 * Keeps a collider's membership in the physics world in step with its enabled state and describes
 * its volume in world space. Setters only mark the shape as changed; the world later calls
 * WorldShape to read the new values.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/data/FieldVisitor.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Collider::~Collider() {
    // Normally OnDisable took it out already; an engine torn down without hooks did not.
    if (_world != nullptr) {
        _world->Remove(*this);
    }
}

void Collider::SetCenter(const glm::vec3& center) {
    _center = center;
    ShapeChanged();
}

void Collider::SetIsTrigger(bool isTrigger) {
    if (isTrigger == _isTrigger) {
        return;
    }
    _isTrigger = isTrigger;
    ShapeChanged();
}

ColliderShape Collider::WorldShape() const {
    const Transform& transform = GetTransform();
    ColliderShape shape;
    shape.center = transform.TransformPoint(_center);
    shape.rotation = transform.Rotation();
    const glm::vec3 scale = transform.LossyScale();
    DescribeShape(shape, scale);
    // Adds to what DescribeShape decided: a scale of (2, 0, 1) makes any shape degenerate, even a
    // box, which may itself have a zero edge.
    shape.degenerate = shape.degenerate || scale.x == 0.0f || scale.y == 0.0f || scale.z == 0.0f;
    return shape;
}

void Collider::Reflect(FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("center", _center);
    visitor.Field("isTrigger", _isTrigger);
}

void Collider::OnEnable() {
    if (_world == nullptr) {
        if (auto* world = GetEngine().FindSystem<PhysicsWorld>()) {
            // Add sets _world and the slot itself, so the check above keeps a collider from being
            // entered twice.
            world->Add(*this);
        }
    }
}

void Collider::OnDisable() {
    if (_world != nullptr) {
        _world->Remove(*this);
    }
}

void Collider::OnDestroy() {
    // Harmless after an earlier disable, since Remove clears _world.
    OnDisable();
}

void Collider::ShapeChanged() {
    if (_world != nullptr) {
        _world->ShapeChanged(*this);
    }
}

} // namespace engine
