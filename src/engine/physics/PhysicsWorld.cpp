#include "engine/physics/PhysicsWorld.h"

#include "engine/base/Log.h"
#include "engine/core/HookGuard.h"
#include "engine/core/Layers.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>
#include <glm/geometric.hpp>

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <exception>
#include <string>
#include <type_traits>

namespace engine {

struct PhysicsWorld::Entry {
    // One per collider, freed with the scene: from the same pool as the collider.
    static void* operator new(std::size_t size) { return ObjectPool::Allocate(size); }
    static void operator delete(void* memory, std::size_t size) { ObjectPool::Release(memory, size); }

    Collider* collider = nullptr;
    // The pair filter reads the object's own fields, which the broadphase has at
    // hand: user index = body number (0 = static), index 2 = layer, index 3 = trigger.
    btCollisionObject object;
    std::unique_ptr<btConvexShape> shape;
    ColliderShape built; // the volume as last taken up
    bool inBullet = false;
    bool shapeDirty = true;
    bool bodyDirty = true;
};
static_assert(alignof(PhysicsWorld::Entry) <= alignof(std::max_align_t), "the pool aligns to max_align_t");

// Named rather than anonymous: PhysicsWorld::Bullet holds these types, and a
// member whose type has internal linkage is an error once this file is compiled
// inside a batch of others.
namespace bullet_glue {

using Entry = PhysicsWorld::Entry;

// Rays longer than this lose the precision of a float; the park is far smaller.
constexpr float LongestRay = 1.0e5f;

// The object's user pointer is its collider: what the manifold walk and the
// queries want first, without a detour through the entry.
Collider* ColliderOf(const btCollisionObject* object) {
    return object ? static_cast<Collider*>(object->getUserPointer()) : nullptr;
}

const btCollisionObject* ObjectOf(const btBroadphaseProxy* proxy) {
    return static_cast<const btCollisionObject*>(proxy->m_clientObject);
}

std::uint32_t LayerBit(int layer) {
    return 1u << static_cast<unsigned>(layer);
}

void SetFilter(btCollisionObject& object, int body, int layer, bool trigger) {
    object.setUserIndex(body);
    object.setUserIndex2(layer);
    object.setUserIndex3(trigger ? 1 : 0);
}

// The project's layer matrix, copied when it changes: the filters ask it for
// every overlap of bounds, far too often for the lookup behind Layers::Collide,
// and rebuilding the copy every step cost more than the step's own filtering.
class LayerMatrix {
public:
    LayerMatrix() { Refresh(); }

    void Refresh() {
        if (_generation == Layers::Generation()) {
            return;
        }
        _generation = Layers::Generation();
        for (int a = 0; a < 32; ++a) {
            std::uint32_t row = 0;
            for (int b = 0; b < 32; ++b) {
                row |= Layers::Collide(a, b) ? LayerBit(b) : 0u;
            }
            _rows[static_cast<std::size_t>(a)] = row;
        }
    }

    bool Collide(int a, int b) const { return (_rows[static_cast<std::size_t>(a)] & LayerBit(b)) != 0; }

private:
    std::array<std::uint32_t, 32> _rows{};
    std::uint64_t _generation = 0;
};

// The pair rule: a trigger in it, layers that collide, and two different bodies,
// which also rules out two static colliders (both without a body).
bool PairAllowed(const LayerMatrix& layers, const btCollisionObject& a, const btCollisionObject& b) {
    return (a.getUserIndex3() | b.getUserIndex3()) != 0 && a.getUserIndex() != b.getUserIndex() &&
           layers.Collide(a.getUserIndex2(), b.getUserIndex2());
}

// Applied when the broadphase is about to make a pair, so static pairs never get
// a manifold and never cost narrowphase time.
class PairFilter final : public btOverlapFilterCallback {
public:
    explicit PairFilter(const LayerMatrix& layers) : _layers(&layers) {}

    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
        return PairAllowed(*_layers, *ObjectOf(proxy0), *ObjectOf(proxy1));
    }

private:
    const LayerMatrix* _layers;
};

// The same rule once more before each narrowphase test: a pair made before the
// layer matrix changed is skipped rather than tested.
class FilteringDispatcher final : public btCollisionDispatcher {
public:
    FilteringDispatcher(btCollisionConfiguration& configuration, const LayerMatrix& layers)
        : btCollisionDispatcher(&configuration), _layers(&layers) {}

    bool needsCollision(const btCollisionObject* body0, const btCollisionObject* body1) override {
        return PairAllowed(*_layers, *body0, *body1);
    }

private:
    const LayerMatrix* _layers;
};

btVector3 ToBullet(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}
glm::vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

btTransform PoseOf(const ColliderShape& shape) {
    const glm::quat& q = shape.rotation;
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(shape.center));
}

std::unique_ptr<btConvexShape> BuildShape(const ColliderShape& shape) {
    switch (shape.kind) {
    case ColliderShape::Kind::BOX:
        return std::make_unique<btBoxShape>(ToBullet(shape.halfExtents));
    case ColliderShape::Kind::SPHERE:
        return std::make_unique<btSphereShape>(shape.radius);
    case ColliderShape::Kind::CAPSULE:
        switch (shape.axis) {
        case 0:
            return std::make_unique<btCapsuleShapeX>(shape.radius, 2.0f * shape.halfLength);
        case 2:
            return std::make_unique<btCapsuleShapeZ>(shape.radius, 2.0f * shape.halfLength);
        default:
            return std::make_unique<btCapsuleShape>(shape.radius, 2.0f * shape.halfLength);
        }
    }
    return nullptr;
}

// Empties a pair cache in one pass; each removal takes the pair's manifold with it.
class RemoveEveryPair final : public btOverlapCallback {
public:
    bool processOverlap(btBroadphasePair& /*pair*/) override { return true; }
};

// Queries read the layer live: only a step needs the layer that the broadphase filtered by.
bool QueryAccepts(const btBroadphaseProxy* proxy, std::uint32_t layerMask) {
    const Collider* collider = ColliderOf(ObjectOf(proxy));
    return collider != nullptr && (LayerBit(collider->Owner().Layer()) & layerMask) != 0 && !collider->IsDestroying();
}

// Closest hit, skipping colliders the ray starts in.
class ClosestOutsideRay final : public btCollisionWorld::RayResultCallback {
public:
    ClosestOutsideRay(const glm::vec3& origin, std::uint32_t layerMask) : _origin(origin), _layerMask(layerMask) {
        // Exact against boxes and capsules; the default caster is approximate.
        m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!QueryAccepts(proxy, _layerMask)) {
            return false;
        }
        return !ColliderOf(ObjectOf(proxy))->WorldShape().Contains(_origin);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        m_closestHitFraction = result.m_hitFraction;
        m_collisionObject = result.m_collisionObject;
        normal = normalInWorldSpace ? result.m_hitNormalLocal
                                    : m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        return result.m_hitFraction;
    }

    btVector3 normal{0, 0, 0};

private:
    glm::vec3 _origin;
    std::uint32_t _layerMask;
};

class TouchingSphere final : public btCollisionWorld::ContactResultCallback {
public:
    TouchingSphere(const btCollisionObject& probe, std::uint32_t layerMask, std::vector<Collider*>& found)
        : _probe(&probe), _layerMask(layerMask), _found(&found) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return QueryAccepts(proxy, _layerMask); }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int,
                             const btCollisionObjectWrapper* wrap1, int, int) override {
        if (point.getDistance() <= 0.0f) {
            const btCollisionObject* hit = wrap0->getCollisionObject();
            _found->push_back(ColliderOf(hit == _probe ? wrap1->getCollisionObject() : hit));
        }
        return 0.0f;
    }

private:
    const btCollisionObject* _probe;
    std::uint32_t _layerMask;
    std::vector<Collider*>* _found;
};

// The bit of a kind of trigger hook in SceneObject::UnheardTriggerHooks.
std::uint8_t HookBit(TriggerPairs::Kind kind) {
    return static_cast<std::uint8_t>(1u << static_cast<unsigned>(kind));
}

const char* HookName(TriggerPairs::Kind kind) {
    switch (kind) {
    case TriggerPairs::Kind::ENTER:
        return "OnTriggerEntered";
    case TriggerPairs::Kind::STAY:
        return "OnTriggerStaying";
    case TriggerPairs::Kind::EXIT:
        return "OnTriggerExited";
    }
    return "";
}

void CallHook(Component& component, TriggerPairs::Kind kind, Collider& other) {
    switch (kind) {
    case TriggerPairs::Kind::ENTER:
        component.OnTriggerEntered(other);
        break;
    case TriggerPairs::Kind::STAY:
        component.OnTriggerStaying(other);
        break;
    case TriggerPairs::Kind::EXIT:
        component.OnTriggerExited(other);
        break;
    }
}

Event<Collider&>& StreamOf(TriggerStreams& streams, TriggerPairs::Kind kind) {
    switch (kind) {
    case TriggerPairs::Kind::ENTER:
        return streams.Enter;
    case TriggerPairs::Kind::STAY:
        return streams.Stay;
    case TriggerPairs::Kind::EXIT:
        break;
    }
    return streams.Exit;
}

} // namespace bullet_glue

using namespace bullet_glue;

// The pools of manifolds and algorithms, megabytes that a fresh world would
// allocate and clear again at every scene unload: one set for the engine's life.
struct PhysicsWorld::Pools {
    btDefaultCollisionConfiguration configuration;
};

struct PhysicsWorld::Bullet {
    LayerMatrix layers;
    FilteringDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btCollisionWorld world;
    PairFilter filter{layers};

    explicit Bullet(btDefaultCollisionConfiguration& configuration)
        : dispatcher(configuration, layers), world(&dispatcher, &broadphase, &configuration) {
        broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
        // Only the colliders that moved get new bounds; the synchronisation does that.
        world.setForceUpdateAllAabbs(false);
    }

    // The world goes whole. The library's own teardown takes each proxy out of its
    // bounding-volume tree, rebalancing the tree every time; the tree is about to go
    // whole, so its pairs go in one pass, each proxy is only freed (by whoever walks
    // the objects anyway, see FreeProxy) and the trees go in one walk each after.
    void DropPairs() {
        RemoveEveryPair removeAll;
        broadphase.getOverlappingPairCache()->processAllOverlappingPairs(&removeAll, &dispatcher);
    }

    static void FreeProxy(btCollisionObject& object) {
        if (btBroadphaseProxy* proxy = object.getBroadphaseHandle()) {
            // The broadphase made it with btAlignedAlloc and frees it so.
            static_assert(std::is_trivially_destructible_v<btDbvtProxy>);
            btAlignedFree(proxy);
            object.setBroadphaseHandle(nullptr);
        }
    }

    // After every proxy was freed: the world forgets its objects, the trees are left
    // to be freed whole.
    void ForgetObjects() {
        world.getCollisionObjectArray().clear();
        for (btDbvtProxy*& stage : broadphase.m_stageRoots) {
            stage = nullptr;
        }
    }
};

PhysicsWorld::PhysicsWorld()
    : _pools(std::make_unique<Pools>()), _bullet(std::make_unique<Bullet>(_pools->configuration)) {}

PhysicsWorld::~PhysicsWorld() {
    for (auto& entry : _entries) {
        if (entry->inBullet) {
            _bullet->world.removeCollisionObject(&entry->object);
        }
        entry->collider->_world = nullptr;
    }
    for (auto& [object, record] : _bodies) {
        record.body->_world = nullptr;
    }
}

// Registration

void PhysicsWorld::Add(Collider& collider) {
    auto entry = std::make_unique<Entry>();
    entry->collider = &collider;
    entry->object.setUserPointer(&collider);
    const SceneObject& owner = collider.Owner();
    SetFilter(entry->object, ResolveBody(owner), owner.Layer(), collider.IsTrigger());
    collider._world = this;
    collider._worldSlot = _entries.size();
    _watch.push_back({&collider.GetTransform(), &owner, collider.GetTransform().Version(), owner.Layer(), false});
    _entries.push_back(std::move(entry));
    Update(_entries.size() - 1, true);
}

void PhysicsWorld::Remove(Collider& collider) {
    if (collider._world != this) {
        return;
    }
    const std::size_t slot = collider._worldSlot;
    Entry& entry = *_entries[slot];
    if (entry.inBullet) {
        _bullet->world.removeCollisionObject(&entry.object);
    }
    // Trigger pairs do not survive their colliders: no exit is reported.
    _pairs.Forget(collider.Id());
    collider._world = nullptr;
    if (slot + 1 != _entries.size()) {
        std::swap(_entries[slot], _entries.back());
        std::swap(_watch[slot], _watch.back());
        _entries[slot]->collider->_worldSlot = slot;
    }
    _entries.pop_back();
    _watch.pop_back();
}

void PhysicsWorld::ShapeChanged(Collider& collider) {
    MarkDirty(collider, true);
}

void PhysicsWorld::MarkDirty(const Collider& collider, bool shape) {
    if (collider._world != this) {
        return;
    }
    Entry& entry = *_entries[collider._worldSlot];
    (shape ? entry.shapeDirty : entry.bodyDirty) = true;
    _watch[collider._worldSlot].dirty = true;
}

void PhysicsWorld::AddBody(Body& body) {
    _bodies[&body.Owner()] = {&body, ++_lastBodyNumber};
    MarkBodiesDirty(body.Owner());
}

void PhysicsWorld::RemoveBody(Body& body, bool ownerAlive) {
    auto it = _bodies.find(&body.Owner());
    if (it == _bodies.end() || it->second.body != &body) {
        return;
    }
    _bodies.erase(it);
    if (ownerAlive) {
        MarkBodiesDirty(body.Owner());
    }
}

void PhysicsWorld::MarkBodiesDirty(SceneObject& root) {
    for (const Collider* collider : root.GetAllInChildren<Collider>(true)) {
        MarkDirty(*collider, false);
    }
}

int PhysicsWorld::ResolveBody(const SceneObject& object) const {
    for (const SceneObject* at = &object; at != nullptr; at = at->Parent()) {
        if (auto it = _bodies.find(at); it != _bodies.end()) {
            return it->second.number;
        }
    }
    return 0;
}

// Synchronisation

// A collider being destroyed stays until its OnDisable in step 10; delivery and
// queries check for it, so the poll does not have to.
void PhysicsWorld::Synchronise(bool layers) {
    // After a step every watch holds its object's layer; until some object's layer
    // changes, comparing them would read every collider's object for nothing.
    const std::uint64_t layerChanges = SceneObject::LayerChangeCount();
    const bool compareLayers = layers && layerChanges != _layersComparedAt;
    for (std::size_t slot = 0; slot < _watch.size(); ++slot) {
        const Watch& watch = _watch[slot];
        const bool moved = watch.transform->Version() != watch.version;
        if (moved || watch.dirty || (compareLayers && watch.owner->Layer() != watch.layer)) {
            Update(slot, moved);
        }
    }
    if (layers) {
        _layersComparedAt = layerChanges;
    }
}

void PhysicsWorld::Update(std::size_t slot, bool moved) {
    Entry& entry = *_entries[slot];
    Watch& watch = _watch[slot];
    const Collider& collider = *entry.collider;
    btCollisionObject& object = entry.object;
    int body = object.getUserIndex();
    // A move may be a new parent, and with it a new body.
    if (moved || entry.bodyDirty) {
        body = ResolveBody(*watch.owner);
        entry.bodyDirty = false;
    }
    watch.layer = watch.owner->Layer();
    const bool filterChanged = body != object.getUserIndex() || watch.layer != object.getUserIndex2() ||
                               (collider.IsTrigger() ? 1 : 0) != object.getUserIndex3();
    SetFilter(object, body, watch.layer, collider.IsTrigger());
    watch.version = watch.transform->Version();
    watch.dirty = false;
    if (moved || entry.shapeDirty) {
        entry.shapeDirty = false;
        const ColliderShape shape = collider.WorldShape();
        if (!entry.shape || !shape.SameSize(entry.built)) {
            entry.shape = shape.degenerate ? nullptr : BuildShape(shape);
            object.setCollisionShape(entry.shape.get());
        }
        entry.built = shape;
        object.setWorldTransform(PoseOf(shape));
    }
    PlaceInBullet(entry, filterChanged);
}

void PhysicsWorld::PlaceInBullet(Entry& entry, bool filterChanged) {
    btCollisionWorld& world = _bullet->world;
    if (entry.built.degenerate) {
        // Out of the world until it has a size again; its pairs end as if it had left.
        if (entry.inBullet) {
            world.removeCollisionObject(&entry.object);
            entry.inBullet = false;
        }
        return;
    }
    if (!entry.inBullet) {
        world.addCollisionObject(&entry.object, std::bit_cast<int>(LayerBit(entry.object.getUserIndex2())), -1);
        entry.inBullet = true;
    } else if (filterChanged) {
        // The broadphase filters when it makes a pair: a new proxy is filtered afresh.
        entry.object.getBroadphaseHandle()->m_collisionFilterGroup =
            std::bit_cast<int>(LayerBit(entry.object.getUserIndex2()));
        world.refreshBroadphaseProxy(&entry.object);
    } else {
        world.updateSingleAabb(&entry.object);
    }
}

// Unloading

// The library takes a collider out by walking every pair in the world, so taking a
// scene's colliders out one by one grows with the square of the scene. The world
// is dropped whole instead; colliders of the other scenes (the persistent set) go
// into a fresh one and keep their trigger pairs.
void PhysicsWorld::SceneUnloading(Scene& scene) {
    const auto leaving = [&scene](const Collider& collider) { return &collider.Owner().GetScene() == &scene; };
    const bool anyLeaving = std::any_of(_entries.begin(), _entries.end(),
                                        [&](const std::unique_ptr<Entry>& entry) { return leaving(*entry->collider); });
    if (!anyLeaving) {
        return;
    }
    _pairs.ForgetAll(leaving);
    RebuildWorldWithout(scene);
}

// One walk over the colliders: each proxy freed, the unloaded scene's entries
// freed there and then (every object of the scene is destroyed right after this,
// so its colliders are out of the world for good), the kept ones closed up in
// their order. A scene of forty thousand colliders does not fit in the cache, so
// every further walk over it costs as much as the first.
void PhysicsWorld::RebuildWorldWithout(const Scene& scene) {
    std::unique_ptr<Bullet> old = std::move(_bullet);
    old->DropPairs();
    std::size_t kept = 0;
    for (std::size_t slot = 0; slot < _entries.size(); ++slot) {
        std::unique_ptr<Entry>& entry = _entries[slot];
        Bullet::FreeProxy(entry->object);
        Collider& collider = *entry->collider;
        if (&collider.Owner().GetScene() == &scene) {
            collider._world = nullptr;
            entry.reset();
            continue;
        }
        if (kept != slot) {
            _entries[kept] = std::move(entry);
            _watch[kept] = _watch[slot];
        }
        collider._worldSlot = kept++;
    }
    _entries.resize(kept);
    _watch.resize(kept);
    old->ForgetObjects();
    old.reset();
    _bullet = std::make_unique<Bullet>(_pools->configuration);
    for (const std::unique_ptr<Entry>& entry : _entries) {
        if (entry->inBullet) {
            _bullet->world.addCollisionObject(&entry->object,
                                              std::bit_cast<int>(LayerBit(entry->object.getUserIndex2())), -1);
        }
    }
}

// The step

void PhysicsWorld::PhysicsStep(float /*stepSeconds*/) {
    _bullet->layers.Refresh();
    Synchronise(true);
    _bullet->world.computeOverlappingPairs();
    btOverlappingPairCache* pairs = _bullet->broadphase.getOverlappingPairCache();
    _bullet->dispatcher.dispatchAllCollisionPairs(pairs, _bullet->world.getDispatchInfo(), &_bullet->dispatcher);
    CollectTouchingPairs();
    DeliverEvents();
}

void PhysicsWorld::CollectTouchingPairs() {
    _pairs.BeginStep();
    _touching = 0;
    btCollisionDispatcher& dispatcher = _bullet->dispatcher;
    for (int i = 0, count = dispatcher.getNumManifolds(); i < count; ++i) {
        btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        // A manifold exists for every overlap of bounds and takes points at a small
        // positive distance: only touching or penetrating counts.
        bool touching = false;
        for (int p = 0; p < manifold->getNumContacts() && !touching; ++p) {
            touching = manifold->getContactPoint(p).getDistance() <= 0.0f;
        }
        if (touching) {
            ++_touching;
            // The manifold lives as long as the pair (the collision world never uses
            // its island fields), so it carries the pair's hint.
            _pairs.Touch(*ColliderOf(manifold->getBody0()), *ColliderOf(manifold->getBody1()),
                         manifold->m_companionIdA);
        }
        // Manifolds keep their points and next step only re-project them onto the
        // old normal: a sphere carried away along that normal would read as ever
        // deeper inside. Nothing needs contact history, so the points go now, while
        // the manifold is at hand, and every step starts from the points it finds.
        manifold->clearManifold();
    }
}

PhysicsWorld::PairStats PhysicsWorld::CountPairs() const {
    const btOverlappingPairCache* cache = _bullet->broadphase.getOverlappingPairCache();
    PairStats stats;
    stats.narrowphasePairs = cache->getNumOverlappingPairs();
    const btBroadphasePairArray& pairs = const_cast<btOverlappingPairCache*>(cache)->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
        const bool noBody =
            ObjectOf(pairs[i].m_pProxy0)->getUserIndex() == 0 && ObjectOf(pairs[i].m_pProxy1)->getUserIndex() == 0;
        stats.staticPairs += noBody ? 1 : 0;
    }
    return stats;
}

// Delivery

void PhysicsWorld::DeliverEvents() {
    // Handlers may disable, destroy or add colliders; the list itself stays put
    // until the next step, and every delivery checks that its pair still holds.
    // Colliders are freed only in step 10, after a disable that forgot their pairs.
    const std::vector<TriggerPairs::Event>& events = _pairs.FinishStep();
    for (const TriggerPairs::Event& event : events) {
        const bool stay = event.kind == TriggerPairs::Kind::STAY;
        // A pair of objects that heard none of its stays is skipped while neither
        // may hear more. Skipped, a collider being destroyed is not taken out here
        // but by its own disable, and no hook of its pairs runs in between either way.
        if (stay && _pairs.StaysUnheardAt(event, SceneObject::TriggerHearingChangeCount())) {
            continue;
        }
        Deliver(event, *event.first, *event.second);
        Deliver(event, *event.second, *event.first);
        if (stay && _pairs.IsCurrent(event) && HearsNoStays(event.first->Owner()) &&
            HearsNoStays(event.second->Owner())) {
            _pairs.NoteStaysUnheard(event, SceneObject::TriggerHearingChangeCount());
        }
    }
}

bool PhysicsWorld::HearsNoStays(const SceneObject& object) {
    return (object.UnheardTriggerHooks() & HookBit(TriggerPairs::Kind::STAY)) != 0 && object.TriggersIfAny() == nullptr;
}

bool PhysicsWorld::IsLive(const TriggerPairs::Event& event) {
    if (!_pairs.IsCurrent(event)) {
        return false;
    }
    for (Collider* collider : {event.first, event.second}) {
        if (collider->IsDestroying()) {
            Remove(*collider);
            return false;
        }
    }
    return true;
}

// Trigger hooks go to every component of the collider's own object that is not
// being destroyed, disabled ones included: enabled switches per-frame work, and a
// zone that switched itself off must still see who leaves it, or it keeps them.
void PhysicsWorld::Deliver(const TriggerPairs::Event& event, Collider& self, Collider& other) {
    if (!IsLive(event)) {
        return;
    }
    SceneObject& object = self.Owner();
    const std::uint8_t kindBit = HookBit(event.kind);
    if ((object.UnheardTriggerHooks() & kindBit) == 0) {
        // Every component called and none of them heard it: skipped from now on.
        bool unheard = true;
        bool& leftUnused = Component::HookLeftUnused();
        const auto& components = object.Components();
        for (std::size_t i = 0; i < components.size(); ++i) {
            Component& component = *components[i];
            if (component.IsDestroying()) {
                unheard = false;
                continue;
            }
            leftUnused = false;
            RunHook(component, HookName(event.kind), [&] { CallHook(component, event.kind, other); });
            unheard = unheard && leftUnused;
            if (!IsLive(event)) {
                return;
            }
        }
        if (unheard) {
            object.SetUnheardTriggerHooks(object.UnheardTriggerHooks() | kindBit);
        }
    }
    TriggerStreams* streams = object.TriggersIfAny();
    if (streams == nullptr) {
        return;
    }
    try {
        StreamOf(*streams, event.kind).Raise(other);
    } catch (const std::exception& error) {
        Log::EngineError(std::string("Trigger stream of ") + object.Name() + ": " + error.what());
    }
}

// Queries

std::optional<RaycastHit> PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                                std::uint32_t layerMask) {
    const float length = glm::length(direction);
    if (!(length > 0.0f) || !(maxDistance > 0.0f)) {
        return std::nullopt;
    }
    Synchronise(false);
    const float reach = std::min(maxDistance, LongestRay);
    const glm::vec3 unit = direction / length;
    ClosestOutsideRay callback(origin, layerMask);
    _bullet->world.rayTest(ToBullet(origin), ToBullet(origin + unit * reach), callback);
    if (!callback.hasHit()) {
        return std::nullopt;
    }
    RaycastHit hit;
    hit.distance = callback.m_closestHitFraction * reach;
    hit.point = origin + unit * hit.distance;
    hit.normal = glm::normalize(FromBullet(callback.normal));
    hit.collider = Ref<Collider>(ColliderOf(callback.m_collisionObject));
    return hit;
}

std::vector<Collider*> PhysicsWorld::SphereOverlap(const glm::vec3& center, float radius, std::uint32_t layerMask) {
    std::vector<Collider*> colliders;
    if (!(radius >= 0.0f)) {
        return colliders;
    }
    Synchronise(false);
    btSphereShape sphere(radius);
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(center)));
    TouchingSphere callback(probe, layerMask, colliders);
    _bullet->world.contactTest(&probe, callback);
    // A collider touched at several points comes once; ids are creation order.
    std::sort(colliders.begin(), colliders.end(),
              [](const Collider* a, const Collider* b) { return a->Id() < b->Id(); });
    colliders.erase(std::unique(colliders.begin(), colliders.end()), colliders.end());
    return colliders;
}

} // namespace engine
