#pragma once

#include "engine/core/Object.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <cstdint>

namespace engine {

class SceneObject;

// Position, rotation and scale of a scene object relative to its parent. The
// hierarchy itself (ownership and child order) belongs to SceneObject; the
// transform reads it from there. World values are cached and invalidated down
// the hierarchy on every change.
//
// A stale cache is never stale alone: whatever is below it is stale too, because
// a world value is only computed after its parent's. So an invalidation stops at
// a transform that is stale already: a parent moved every frame touches itself
// only, not the subtree below it that nobody has looked at since.
class Transform : public Object {
public:
    explicit Transform(SceneObject& owner) : _owner(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& Owner() const { return *_owner; }

    Transform* Parent() const;
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int ChildCount() const;
    Transform& GetChild(int index) const;
    bool IsChildOf(const Transform& ancestor) const;

    const glm::vec3& LocalPosition() const { return _localPosition; }
    const glm::quat& LocalRotation() const { return _localRotation; }
    const glm::vec3& LocalScale() const { return _localScale; }
    void SetLocalPosition(const glm::vec3& position);
    void SetLocalRotation(const glm::quat& rotation);
    void SetLocalScale(const glm::vec3& scale);

    glm::vec3 Position() const;
    glm::quat Rotation() const;
    glm::vec3 LossyScale() const;
    void SetPosition(const glm::vec3& position);
    void SetRotation(const glm::quat& rotation);
    void SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation);

    const glm::mat4& LocalToWorld() const;
    glm::mat4 WorldToLocal() const;

    glm::vec3 TransformPoint(const glm::vec3& point) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& point) const;
    glm::vec3 TransformDirection(const glm::vec3& direction) const;
    glm::vec3 InverseTransformDirection(const glm::vec3& direction) const;

    glm::vec3 Forward() const;
    glm::vec3 Right() const;
    glm::vec3 Up() const;
    void SetForward(const glm::vec3& forward);
    void LookAt(const glm::vec3& worldPoint);

    // Changes whenever the world pose of this transform changes (its own or an
    // ancestor's): systems that mirror transforms (physics, navigation) compare it.
    // Reading it brings the cache up to date, so the next change, wherever above
    // it happens, reaches this transform and moves the number on; changes in
    // between readings may move it once for all of them.
    std::uint32_t Version() const {
        UpdateCache();
        return _version;
    }

    // Called by SceneObject when the hierarchy above changed.
    void InvalidateWorld();

private:
    void UpdateCache() const {
        if (_dirty) {
            Recompute();
        }
    }
    void Recompute() const;

    // What a write and an invalidation touch comes first, in one cache line with
    // the object header; the cached world values follow.
    SceneObject* _owner;
    mutable bool _dirty = true;
    std::uint32_t _version = 0;
    glm::vec3 _localPosition{0.0f};
    glm::quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _localScale{1.0f};

    mutable glm::mat4 _localToWorld{1.0f};
    mutable glm::quat _worldRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

} // namespace engine
