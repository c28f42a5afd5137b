#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/TriggerPairs.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace engine {

class Body;
class Collider;
class Scene;
class SceneObject;
class Transform;

// The collision world: every enabled collider on an active object, mirrored into
// the collision library. Each physics step it takes up the transforms that moved,
// finds the pairs that touch and reports trigger enters, stays and exits to both
// colliders' objects (component hooks, then trigger streams). Install it at engine
// start, before any collider wakes.
class PhysicsWorld : public EngineSystem {
public:
    // What the broadphase hands to the narrowphase now, for benchmarks and tests
    // of the filtering.
    struct PairStats {
        int narrowphasePairs = 0; // pairs the broadphase let through
        int staticPairs = 0;      // of those, pairs with no body in them (always 0)
    };

    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void PhysicsStep(float stepSeconds) override;
    void SceneUnloading(Scene& scene) override;

    // Closest hit along the ray within maxDistance, triggers included; colliders
    // that contain the origin are not hit. Empty for a zero direction.
    std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                      std::uint32_t layerMask);
    // Every collider touching the sphere, once each, in creation order.
    std::vector<Collider*> SphereOverlap(const glm::vec3& center, float radius, std::uint32_t layerMask);

    int ColliderCount() const { return static_cast<int>(_entries.size()); }
    PairStats CountPairs() const;
    // Pairs that touched in the last step.
    int TouchingPairs() const { return _touching; }
    // Pairs of colliders inside each other now.
    std::size_t PairCount() const { return _pairs.Count(); }

    // One collider as the collision library holds it; defined beside that library.
    struct Entry;

private:
    friend class Body;
    friend class Collider;
    struct Pools;
    struct Bullet;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void ShapeChanged(Collider& collider);
    void AddBody(Body& body);
    void RemoveBody(Body& body, bool ownerAlive);
    void MarkBodiesDirty(SceneObject& root);

    // Takes up moved transforms, changed shapes and bodies, and (for a step) layers.
    void Synchronise(bool layers);
    void Update(std::size_t slot, bool moved);
    void PlaceInBullet(Entry& entry, bool filterChanged);
    int ResolveBody(const SceneObject& object) const;
    void MarkDirty(const Collider& collider, bool shape);

    // A fresh collision world holding only the colliders of other scenes than `scene`.
    void RebuildWorldWithout(const Scene& scene);
    void CollectTouchingPairs();
    void DeliverEvents();
    void Deliver(const TriggerPairs::Event& event, Collider& self, Collider& other);
    static bool HearsNoStays(const SceneObject& object);
    // Both colliders are still in the world and neither is being destroyed.
    bool IsLive(const TriggerPairs::Event& event);

    // What every step looks at for every collider, packed together: the poll for
    // moved transforms is the one pass over the whole world.
    struct Watch {
        const Transform* transform;
        const SceneObject* owner;
        std::uint32_t version;
        int layer;
        bool dirty; // a shape field or the body changed
    };
    struct BodyRecord {
        Body* body;
        int number;
    };

    // Declared first, so the world that draws on them goes before them.
    std::unique_ptr<Pools> _pools;
    std::unique_ptr<Bullet> _bullet;
    std::vector<std::unique_ptr<Entry>> _entries; // by slot, beside _watch
    std::vector<Watch> _watch;
    std::unordered_map<const SceneObject*, BodyRecord> _bodies;
    int _lastBodyNumber = 0;
    TriggerPairs _pairs;
    int _touching = 0;
    // The layer changes seen when a step last compared layers; none yet, so the first compares.
    std::uint64_t _layersComparedAt = std::numeric_limits<std::uint64_t>::max();
};

} // namespace engine
