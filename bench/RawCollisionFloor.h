/*
 * Mirrors a scene's colliders into a Bullet world and counts the pairs that touch there. The
 * constructor copies the colliders that are active and not degenerate, with shape, body number and
 * trigger flag fixed from then on. In a frame, TakeUpPoses comes first: it writes new poses into
 * the copies and lists them in _moved, and StepsOf then turns frame time into Step calls that read
 * that list. The engine is held by reference and has to outlive this object.
 */
#pragma once

// The collision library's own world holding a copy of every collider of a running
// scene, for benchmarks that set a scene's frame beside what the bare library
// does on the same colliders. Each frame the copy takes up the poses that moved
// (untimed: that is the benchmark's bookkeeping), then Step() is the library's
// work alone: new bounds for what moved, the broadphase, the narrowphase, and the
// walk for touching pairs. The pair rule is ours (a trigger in the pair, two
// different bodies), so both sides test the same pairs.

#include "engine/core/Engine.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderShape.h"

#include <btBulletCollisionCommon.h>

#include <map>
#include <memory>
#include <vector>

class RawCollisionFloor {
public:
    explicit RawCollisionFloor(engine::Engine& engine) : _engine(engine) {
        _broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&_filter);
        _world.setForceUpdateAllAabbs(false);
        std::map<const engine::SceneObject*, int> bodies;
        for (engine::Collider* collider : engine::FindAll<engine::Collider>(engine)) {
            const engine::Body* body = collider->Owner().GetInParents<engine::Body>();
            int number = 0;
            if (body != nullptr) {
                // The size is read before the insertion, so the first body gets 1 and the next 2,
                // while a body already in the map keeps its number. Colliders under one body thus
                // share a number.
                number = bodies.try_emplace(&body->Owner(), static_cast<int>(bodies.size()) + 1).first->second;
            }
            Add(*collider, number);
        }
    }

    // _copies is declared after _world and destroyed before it, so the world has to let go of the
    // objects here, while they still exist.
    ~RawCollisionFloor() {
        for (Copy& copy : _copies) {
            _world.removeCollisionObject(copy.object.get());
        }
    }
    RawCollisionFloor(const RawCollisionFloor&) = delete;
    RawCollisionFloor& operator=(const RawCollisionFloor&) = delete;

    // Untimed: reads the colliders' poses now.
    void TakeUpPoses() {
        // Step leaves the list as it is, so several steps in one frame go over the same entries.
        _moved.clear();
        for (Copy& copy : _copies) {
            const engine::Collider* collider = copy.collider.Get();
            // The copy of a collider that is gone stays in the world at its last pose.
            if (collider == nullptr) {
                continue;
            }
            const engine::ColliderShape shape = collider->WorldShape();
            // An exact comparison: the smallest change counts, and a collider at rest costs no
            // bounds update in Step.
            if (shape.center != copy.center || shape.rotation != copy.rotation) {
                copy.center = shape.center;
                copy.rotation = shape.rotation;
                copy.object->setWorldTransform(PoseOf(shape));
                _moved.push_back(copy.object.get());
            }
        }
    }

    // Timed: the library's step over the copy.
    void Step() {
        for (btCollisionObject* object : _moved) {
            _world.updateSingleAabb(object);
        }
        _world.computeOverlappingPairs();
        for (int i = 0; i < _dispatcher.getNumManifolds(); ++i) {
            _dispatcher.getManifoldByIndexInternal(i)->clearManifold();
        }
        _dispatcher.dispatchAllCollisionPairs(_broadphase.getOverlappingPairCache(), _world.getDispatchInfo(),
                                              &_dispatcher);
        _touching = 0;
        for (int i = 0; i < _dispatcher.getNumManifolds(); ++i) {
            const btPersistentManifold* manifold = _dispatcher.getManifoldByIndexInternal(i);
            for (int p = 0; p < manifold->getNumContacts(); ++p) {
                if (manifold->getContactPoint(p).getDistance() <= 0.0f) {
                    ++_touching;
                    break;
                }
            }
        }
    }

    // As many steps as the engine's frame of this length holds.
    void StepsOf(float frameSeconds) {
        const double step = _engine.Clock().physicsStep;
        _due += frameSeconds;
        // Time left over waits in _due: with a step of 0.02, a frame of 0.05 runs two steps and
        // keeps 0.01, and the next one runs three. The 1e-9 keeps a rounding error from putting
        // off a step that is due. The step must be larger than that, or the loop would not end.
        while (_due >= step - 1e-9) {
            _due -= step;
            Step();
        }
    }

    std::size_t Colliders() const { return _copies.size(); }
    // The count of the latest step; a frame too short for a step leaves it unchanged.
    int Touching() const { return _touching; }

private:
    engine::Engine& _engine;
    // The world and _moved hold plain pointers to `object`, which stay good when _copies grows, as
    // only the unique_ptr moves. `center` and `rotation` are the last pose taken up.
    struct Copy {
        engine::Ref<engine::Collider> collider;
        std::unique_ptr<btCollisionShape> shape;
        std::unique_ptr<btCollisionObject> object;
        glm::vec3 center;
        glm::quat rotation;
    };

    // User index: body number (0 = static); index 2: trigger.
    class Filter final : public btOverlapFilterCallback {
    public:
        bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
            const auto* a = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
            const auto* b = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
            return (a->getUserIndex2() | b->getUserIndex2()) != 0 && a->getUserIndex() != b->getUserIndex();
        }
    };

    static btTransform PoseOf(const engine::ColliderShape& shape) {
        const glm::quat& q = shape.rotation;
        return btTransform(btQuaternion(q.x, q.y, q.z, q.w), btVector3(shape.center.x, shape.center.y, shape.center.z));
    }

    static std::unique_ptr<btCollisionShape> ShapeOf(const engine::ColliderShape& shape) {
        switch (shape.kind) {
        case engine::ColliderShape::Kind::BOX:
            return std::make_unique<btBoxShape>(
                btVector3(shape.halfExtents.x, shape.halfExtents.y, shape.halfExtents.z));
        case engine::ColliderShape::Kind::CAPSULE:
            // Bullet wants the distance between the cap centres: radius 0.3 and halfLength 0.6
            // give 1.2, or 1.8 overall. Axis 0 is x and 2 is z; other values get the y capsule.
            if (shape.axis == 0) {
                return std::make_unique<btCapsuleShapeX>(shape.radius, 2.0f * shape.halfLength);
            }
            if (shape.axis == 2) {
                return std::make_unique<btCapsuleShapeZ>(shape.radius, 2.0f * shape.halfLength);
            }
            return std::make_unique<btCapsuleShape>(shape.radius, 2.0f * shape.halfLength);
        case engine::ColliderShape::Kind::SPHERE:
            break;
        }
        return std::make_unique<btSphereShape>(shape.radius);
    }

    void Add(engine::Collider& collider, int body) {
        const engine::ColliderShape shape = collider.WorldShape();
        // What is skipped here is missing from Colliders() and does not join later, even if it is
        // enabled afterwards.
        if (shape.degenerate || !collider.IsActiveAndEnabled()) {
            return;
        }
        Copy copy{engine::Ref<engine::Collider>(collider), ShapeOf(shape), std::make_unique<btCollisionObject>(),
                  shape.center, shape.rotation};
        copy.object->setCollisionShape(copy.shape.get());
        copy.object->setWorldTransform(PoseOf(shape));
        // Both indices are set before addCollisionObject, where the filter may already read them.
        copy.object->setUserIndex(body);
        copy.object->setUserIndex2(collider.IsTrigger() ? 1 : 0);
        _world.addCollisionObject(copy.object.get(), 1, -1);
        _copies.push_back(std::move(copy));
    }

    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    btCollisionWorld _world{&_dispatcher, &_broadphase, &_configuration};
    Filter _filter;
    std::vector<Copy> _copies;
    std::vector<btCollisionObject*> _moved;
    int _touching = 0;
    double _due = 0.0;
};
