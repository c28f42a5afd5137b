// One physics step of a park: bodies walking among static ground, props and
// trigger zones. Our world (synchronising moved transforms, keeping trigger pairs,
// delivering enters, stays and exits) against the collision library's own world
// stepped by hand over the same colliders with the same pair filter, in the same
// run, because absolute times here drift by half from one run to the next.
//
// Both clear last step's contact points before the narrowphase and count a pair
// only at distance <= 0: without that the bare library answers wrongly (see
// PhysicsWorld::ClearContacts), so it is part of the floor we compare with.
//
// Counters: narrowphase_pairs (pairs the broadphase let through), static_pairs
// (of those, pairs without a body: always 0) and unfiltered_pairs (what the
// broadphase alone would have handed to the narrowphase for the same scene).

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Objects.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <benchmark/benchmark.h>
#include <btBulletCollisionCommon.h>
#include <glm/vec3.hpp>

#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr float StepSeconds = 0.02f;
constexpr float WalkSpeed = 3.0f;
constexpr float CapsuleRadius = 0.3f;
constexpr float CapsuleHeight = 1.8f;
constexpr float AreaRadius = 1.2f;
// 2,000 colliders on a 60 m square: the density of the park.
constexpr float SquareMetresPerCollider = 60.0f * 60.0f / 2000.0f;

enum class Shape { BOX, SPHERE, CAPSULE };

// One collider that never moves, solid or trigger. Both parks are built from this list, so a
// change here reaches both sides of the comparison.
struct StaticLayout {
    Shape shape;
    glm::vec3 position;
    glm::vec3 size; // box edges; x is the radius of a sphere
    bool trigger;
};

// A walker circles `centre` at `radius` metres, and `phase` is its angle in radians at step 0. The
// centre lies at ground height, so the capsule and the take area are raised by half the capsule's
// height when they are built.
struct MoverLayout {
    glm::vec3 centre;
    float radius;
    float phase;
    bool carrier; // carries a trigger take area, as the hero and the assistants do
};

// A tenth of the colliders walk, a twentieth are trigger zones (half of them on
// carriers), the rest is static: ground tiles that touch, props standing in them.
struct Park {
    std::vector<StaticLayout> statics;
    std::vector<MoverLayout> movers;

    // Worked out from the step number, not added up from the last position, so no rounding builds
    // up and two parks on the same step hold the same poses. A step covers 3.0 * 0.02 = 0.06 m of
    // arc whatever the radius; on a 3 m circle that is 0.02 rad. The radius must not be zero.
    static glm::vec3 MoverPosition(const MoverLayout& mover, int step) {
        const float angle = mover.phase + WalkSpeed * StepSeconds * static_cast<float>(step) / mover.radius;
        return mover.centre + glm::vec3(std::cos(angle), 0.0f, std::sin(angle)) * mover.radius;
    }

    explicit Park(int colliders) {
        // The fixed seed gives two parks of the same size the same layout, which the separate ours
        // and raw benchmarks rely on. Adding or moving a draw changes everything drawn after it.
        std::mt19937 random(7);
        // The side grows with the square root of the count, so the density stays put: 2,000
        // colliders give sqrt(2000 * 1.8) = 60 m, 20,000 about 190 m.
        const float side = std::sqrt(static_cast<float>(colliders) * SquareMetresPerCollider);
        // Keeps a coordinate `margin` metres inside both edges. The side must be at least twice
        // the margin: the 9 m used for movers needs 18 m, which takes 180 colliders.
        auto along = [&](float margin) { return std::uniform_real_distribution<float>(margin, side - margin)(random); };
        auto between = [&](float a, float b) { return std::uniform_real_distribution<float>(a, b)(random); };

        // For 2,000 colliders: 200 movers, 50 carriers and 100 - 50 = 50 standing zones. A carrier
        // brings a second collider, its area, so carriers are taken off the static count as well
        // as movers.
        const int moverCount = colliders / 10;
        const int carriers = colliders / 40;
        const int zones = colliders / 20 - carriers;
        for (int i = 0; i < moverCount; ++i) {
            // Circles reach at most 8 m and centres keep 9 m from the edge, so a path stays at
            // least 1 m inside the park.
            movers.push_back(
                {{along(9.0f), 0.0f, along(9.0f)}, between(3.0f, 8.0f), between(0.0f, 6.28f), i < carriers});
        }
        for (int i = 0; i < zones; ++i) {
            statics.push_back({Shape::BOX, {along(2.0f), 0.5f, along(2.0f)}, {3.0f, 1.0f, 3.0f}, true});
        }
        const int rest = colliders - moverCount - carriers - zones;
        // Of the 1700 colliders left in a park of 2,000, about a third become tiles, in a square
        // grid rounded down: 23 a row, 529 tiles of 60 / 23 = 2.61 m. This must not come out as 0,
        // since the tile size divides by it.
        const int perRow = static_cast<int>(std::sqrt(static_cast<float>(rest) / 3.0f));
        const float tile = side / static_cast<float>(perRow);
        for (int x = 0; x < perRow; ++x) {
            for (int z = 0; z < perRow; ++z) {
                // The half centres a tile in its cell, and a 0.2 m slab centred at -0.1 has its
                // top at y 0, the height the walkers move at.
                const glm::vec3 at((static_cast<float>(x) + 0.5f) * tile, -0.1f, (static_cast<float>(z) + 0.5f) * tile);
                statics.push_back({Shape::BOX, at, {tile, 0.2f, tile}, false});
            }
        }
        // Props fill up what the tiles left. With 2,000 colliders the list goes from 50 + 529 =
        // 579 to 1750, and 200 capsules and 50 areas bring the total back to 2,000.
        while (static_cast<int>(statics.size()) < colliders - moverCount - carriers) {
            if (statics.size() % 3 == 0) {
                const float radius = between(0.3f, 0.8f);
                // The bottom lies 0.05 m below the top of the ground, for the boxes below too, so
                // props overlap the tiles and the unfiltered broadphase has static pairs to
                // report.
                statics.push_back({Shape::SPHERE, {along(1.0f), radius - 0.05f, along(1.0f)}, {radius, 0, 0}, false});
            } else {
                const glm::vec3 size(between(0.5f, 2.0f), between(0.5f, 2.0f), between(0.5f, 2.0f));
                statics.push_back({Shape::BOX, {along(1.0f), size.y * 0.5f - 0.05f, along(1.0f)}, size, false});
            }
        }
    }
};

// Counts what the zones hear, so delivery is real work.
class ZoneCounter : public engine::Component {
public:
    void OnTriggerEntered(engine::Collider&) override { ++events; }
    void OnTriggerStaying(engine::Collider&) override { ++events; }
    void OnTriggerExited(engine::Collider&) override { ++events; }
    long events = 0;
};

// The park in our engine.
class EnginePark {
public:
    // Steps once at the end, so the pairs exist before a timed loop or a teardown starts. The
    // mover layouts are copied, so the Park may be a temporary that dies right after.
    explicit EnginePark(const Park& park) {
        engine::Log::SetConsoleOutput(false);
        _engine.AddSystem(std::make_unique<engine::PhysicsWorld>());
        // The engine owns the system; this pointer is good for as long as _engine lives.
        _world = _engine.FindSystem<engine::PhysicsWorld>();
        for (const StaticLayout& layout : park.statics) {
            engine::SceneObject& object = engine::CreateObject(_engine, "static");
            object.GetTransform().SetPosition(layout.position);
            engine::Collider* collider = nullptr;
            if (layout.shape == Shape::SPHERE) {
                auto& sphere = object.Add<engine::SphereCollider>();
                sphere.SetRadius(layout.size.x);
                collider = &sphere;
            } else {
                auto& box = object.Add<engine::BoxCollider>();
                box.SetSize(layout.size);
                collider = &box;
            }
            collider->SetIsTrigger(layout.trigger);
            if (layout.trigger) {
                // Standing zones get a counter; the carriers' areas below are triggers without
                // one.
                object.Add<ZoneCounter>();
            }
        }
        for (const MoverLayout& layout : park.movers) {
            engine::SceneObject& object = engine::CreateObject(_engine, "mover");
            object.GetTransform().SetPosition(Park::MoverPosition(layout, 0));
            object.Add<engine::Body>();
            auto& capsule = object.Add<engine::CapsuleCollider>();
            capsule.SetRadius(CapsuleRadius);
            capsule.SetHeight(CapsuleHeight);
            capsule.SetCenter({0.0f, CapsuleHeight * 0.5f, 0.0f});
            if (layout.carrier) {
                // As a child of the mover, the area follows the parent's transform and needs no
                // entry in _movers. The raw park has no hierarchy and moves its area itself.
                engine::SceneObject& area = engine::CreateObject(_engine, "area", &object);
                auto& sphere = area.Add<engine::SphereCollider>();
                sphere.SetRadius(AreaRadius);
                sphere.SetCenter({0.0f, CapsuleHeight * 0.5f, 0.0f});
                sphere.SetIsTrigger(true);
            }
            _movers.push_back(&object.GetTransform());
        }
        _layouts = park.movers;
        Step();
    }

    // The walkers move first, so the physics step sees this step's poses. Entry i of _movers
    // belongs to entry i of _layouts. The world is stepped directly, without an engine frame
    // around it, to match the raw side.
    void Step() {
        ++_step;
        for (std::size_t i = 0; i < _movers.size(); ++i) {
            _movers[i]->SetPosition(Park::MoverPosition(_layouts[i], _step));
        }
        _world->PhysicsStep(StepSeconds);
    }

    engine::PhysicsWorld& World() { return *_world; }

    engine::Engine& GetEngine() { return _engine; }

private:
    engine::Engine _engine;
    engine::PhysicsWorld* _world = nullptr;
    std::vector<engine::Transform*> _movers;
    std::vector<MoverLayout> _layouts;
    int _step = 0;
};

// The same park in the collision library's own world, filtered with the same rule.
class RawPark {
public:
    struct Info {
        bool trigger;
        int body; // 0 for static
        int layer = 0;
    };

    // Without `filtered` the broadphase keeps whatever overlaps, which BM_physics_step uses for
    // its unfiltered count. The callback is set before the first Add, because Bullet asks it when
    // a pair is made, and that can happen while objects go in.
    RawPark(const Park& park, bool filtered) {
        if (filtered) {
            _broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&_filter);
        }
        _world.setForceUpdateAllAabbs(false);
        for (const StaticLayout& layout : park.statics) {
            std::unique_ptr<btCollisionShape> shape;
            if (layout.shape == Shape::SPHERE) {
                shape = std::make_unique<btSphereShape>(layout.size.x);
            } else {
                // btBoxShape takes half extents, while the layout holds full edges.
                shape = std::make_unique<btBoxShape>(btVector3(layout.size.x, layout.size.y, layout.size.z) * 0.5f);
            }
            Add(std::move(shape), layout.position, {layout.trigger, 0});
        }
        int body = 0;
        for (const MoverLayout& layout : park.movers) {
            // Numbers start at 1, since 0 marks the statics. The capsule and its area share one
            // number, which keeps the pair of the two out of the narrowphase.
            ++body;
            const glm::vec3 at = Park::MoverPosition(layout, 0);
            // Bullet measures a capsule's height between the centres of its caps: 1.8 - 2 * 0.3 =
            // 1.2 m here, for 1.8 m overall.
            _moving.push_back(Add(std::make_unique<btCapsuleShape>(CapsuleRadius, CapsuleHeight - 2 * CapsuleRadius),
                                  at + Lift(), {false, body}));
            _movingLayouts.push_back(layout);
            if (layout.carrier) {
                _moving.push_back(Add(std::make_unique<btSphereShape>(AreaRadius), at + Lift(), {true, body}));
                // A second copy of the same layout keeps _moving and _movingLayouts parallel, and
                // both colliders on one path.
                _movingLayouts.push_back(layout);
            }
        }
        Step();
    }

    // Taken out one by one, each object makes Bullet search the pair cache for its pairs, so the
    // cost grows with objects times pairs. The other way empties the cache in one pass and leaves
    // the rest to the members' destructors.
    ~RawPark() {
        if (_dropWhole) {
            // Without pairs, the world's own teardown lets go of each object without a walk.
            RemoveEveryPair removeAll;
            _broadphase.getOverlappingPairCache()->processAllOverlappingPairs(&removeAll, &_dispatcher);
            return;
        }
        for (auto& object : _objects) {
            _world.removeCollisionObject(object.get());
        }
    }

    // Gone at once with the world instead of each object out of it first.
    void DropWholeWhenDone() { _dropWhole = true; }

    void Step() {
        ++_step;
        for (std::size_t i = 0; i < _moving.size(); ++i) {
            const glm::vec3 at = Park::MoverPosition(_movingLayouts[i], _step) + Lift();
            _moving[i]->getWorldTransform().setOrigin(btVector3(at.x, at.y, at.z));
            // computeOverlappingPairs works from the stored bounds and does not read transforms,
            // so without this call a moved object would be paired where it stood before. Statics
            // got their bounds when they were added.
            _world.updateSingleAabb(_moving[i]);
        }
        _world.computeOverlappingPairs();
        // The dispatcher keeps its manifolds between steps, so they are emptied after the pairs
        // are updated and before the dispatch fills them again.
        for (int i = 0; i < _dispatcher.getNumManifolds(); ++i) {
            _dispatcher.getManifoldByIndexInternal(i)->clearManifold();
        }
        _dispatcher.dispatchAllCollisionPairs(_broadphase.getOverlappingPairCache(), _world.getDispatchInfo(),
                                              &_dispatcher);
        _touching.clear();
        for (int i = 0; i < _dispatcher.getNumManifolds(); ++i) {
            const btPersistentManifold* manifold = _dispatcher.getManifoldByIndexInternal(i);
            for (int p = 0; p < manifold->getNumContacts(); ++p) {
                // Bullet also keeps points for shapes slightly apart, with a positive distance.
                // The first point at or below 0 settles it, and the break keeps a manifold with
                // four such points from being listed four times.
                if (manifold->getContactPoint(p).getDistance() <= 0.0f) {
                    _touching.emplace_back(manifold->getBody0()->getUserIndex(), manifold->getBody1()->getUserIndex());
                    break;
                }
            }
        }
    }

    // Pairs whose bounds overlap, as of the last step; those that really touch are counted by
    // Touching().
    int BroadphasePairs() { return _broadphase.getOverlappingPairCache()->getNumOverlappingPairs(); }
    std::size_t Touching() const { return _touching.size(); }
    btCollisionWorld& World() { return _world; }
    const std::vector<Info>& Infos() const { return _info; }

private:
    class RemoveEveryPair final : public btOverlapCallback {
    public:
        // True tells Bullet to drop the pair, and its collision algorithm is freed along with it.
        bool processOverlap(btBroadphasePair& /*pair*/) override { return true; }
    };

    class Filter final : public btOverlapFilterCallback {
    public:
        explicit Filter(const std::vector<Info>& info) : _info(&info) {}
        // A walker in a zone passes, with bodies 7 and 0 for instance. A zone on a ground tile
        // fails with 0 and 0, two walkers' capsules fail for lack of a trigger, and a carrier's
        // capsule against its own area fails on the equal number.
        bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
            const Info& a = (*_info)[static_cast<const btCollisionObject*>(proxy0->m_clientObject)->getUserIndex()];
            const Info& b = (*_info)[static_cast<const btCollisionObject*>(proxy1->m_clientObject)->getUserIndex()];
            // Bit b.layer of row a.layer says whether the layers meet, so layers must lie in 0 to
            // 31. Here each row is all ones and each layer is 0, so this part turns no pair away.
            return (a.trigger || b.trigger) && a.body != b.body && ((_collides[a.layer] >> b.layer) & 1u) != 0;
        }

    private:
        // Points at the vector, not at its elements, so it stays valid while Add grows the list.
        const std::vector<Info>* _info;
        std::uint32_t _collides[32] = {~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u,
                                       ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u};
    };

    // Bullet centres a shape on its object's origin, so the origin goes up 0.9 m to put the
    // capsule's feet on the ground. The engine's side does this with SetCenter.
    static glm::vec3 Lift() { return {0.0f, CapsuleHeight * 0.5f, 0.0f}; }

    // Returns a plain pointer while _objects keeps ownership. A growing vector moves the
    // unique_ptrs, not the objects, so pointers in _moving stay good.
    btCollisionObject* Add(std::unique_ptr<btCollisionShape> shape, const glm::vec3& at, Info info) {
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(shape.get());
        object->getWorldTransform().setOrigin(btVector3(at.x, at.y, at.z));
        // The object's place in _info. Index and entry must both be there before
        // addCollisionObject, where the filter may already look them up.
        object->setUserIndex(static_cast<int>(_info.size()));
        _info.push_back(info);
        // Group 1 with a full mask passes Bullet's own group test, which decides in the unfiltered
        // park; where a callback is set, it decides instead.
        _world.addCollisionObject(object.get(), 1, -1);
        _shapes.push_back(std::move(shape));
        _objects.push_back(std::move(object));
        return _objects.back().get();
    }

    // Before the world, so they go after it: the world's destructor still reads
    // every object it holds.
    std::vector<std::unique_ptr<btCollisionShape>> _shapes;
    std::vector<std::unique_ptr<btCollisionObject>> _objects;
    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    btCollisionWorld _world{&_dispatcher, &_broadphase, &_configuration};
    std::vector<Info> _info;
    Filter _filter{_info};
    std::vector<btCollisionObject*> _moving;
    std::vector<MoverLayout> _movingLayouts;
    std::vector<std::pair<int, int>> _touching;
    int _step = 0;
    bool _dropWhole = false;
};

void BM_physics_step(benchmark::State& state) {
    const Park park(static_cast<int>(state.range(0)));
    EnginePark ours(park);
    for (auto _ : state) {
        ours.Step();
    }
    const auto stats = ours.World().CountPairs();
    state.counters["colliders"] = ours.World().ColliderCount();
    state.counters["narrowphase_pairs"] = stats.narrowphasePairs;
    state.counters["static_pairs"] = stats.staticPairs;
    state.counters["touching"] = ours.World().TouchingPairs();
    // Built once, outside the timing. This park has taken just the step in its constructor, so the
    // count describes step 1.
    state.counters["unfiltered_pairs"] = RawPark(park, false).BroadphasePairs();
}
BENCHMARK(BM_physics_step)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

void BM_physics_step_raw(benchmark::State& state) {
    const Park park(static_cast<int>(state.range(0)));
    RawPark raw(park, true);
    for (auto _ : state) {
        raw.Step();
    }
    state.counters["narrowphase_pairs"] = raw.BroadphasePairs();
    state.counters["touching"] = static_cast<double>(raw.Touching());
}
BENCHMARK(BM_physics_step_raw)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

// Unloading the park: every object of the scene freed with its colliders, against
// the collision library's own world of the same colliders dropped whole (its pairs
// let go, then the world), and taken down object by object as its destructor
// would. Both have stepped once, so the pairs of the park exist when they go.
void BM_teardown_colliders(benchmark::State& state) {
    const Park park(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // A park can be torn down once, so each iteration builds a new one with the clock stopped,
        // and the destruction alone is timed.
        state.PauseTiming();
        auto ours = std::make_unique<EnginePark>(park);
        state.ResumeTiming();
        ours.reset();
    }
    state.counters["colliders"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_teardown_colliders)->Arg(2000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);

// DropWholeWhenDone merely sets a flag; the work is done by the destructor, inside the timed
// reset().
void TearDownRawPark(benchmark::State& state, bool dropWhole) {
    const Park park(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto raw = std::make_unique<RawPark>(park, true);
        if (dropWhole) {
            raw->DropWholeWhenDone();
        }
        state.ResumeTiming();
        raw.reset();
    }
    state.counters["colliders"] = static_cast<double>(state.range(0));
}

void BM_teardown_colliders_raw_bullet(benchmark::State& state) {
    TearDownRawPark(state, true);
}
BENCHMARK(BM_teardown_colliders_raw_bullet)->Arg(2000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);

void BM_teardown_colliders_raw_bullet_one_by_one(benchmark::State& state) {
    TearDownRawPark(state, false);
}
BENCHMARK(BM_teardown_colliders_raw_bullet_one_by_one)
    ->Arg(2000)
    ->Arg(10000)
    ->Arg(40000)
    ->Unit(benchmark::kMillisecond);

// Queries over the 2,000-collider park, from a walker's height in every direction.
std::vector<glm::vec3> QueryPoints() {
    std::mt19937 random(11);
    // Matches the 60 m side of a park of 2,000; another size would need another range.
    std::uniform_real_distribution<float> along(0.0f, 60.0f);
    std::vector<glm::vec3> points;
    for (int i = 0; i < 256; ++i) {
        points.emplace_back(along(random), 1.0f, along(random));
    }
    return points;
}

// The heading turns by 2.39996 rad per index, so a start point gets a new direction when the
// points repeat after 256. The slope takes a ray from 1.0 m down to 1.0 - 0.05 * 20 = 0, the top
// of the ground.
glm::vec3 Heading(std::size_t i) {
    const float angle = static_cast<float>(i) * 2.39996f;
    return {std::cos(angle), -0.05f, std::sin(angle)};
}

void BM_raycast(benchmark::State& state) {
    EnginePark ours{Park(2000)};
    const auto points = QueryPoints();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            engine::Physics::Raycast(ours.GetEngine(), points[i % points.size()], Heading(i), 20.0f));
        ++i;
    }
}
BENCHMARK(BM_raycast);

void BM_raycast_raw(benchmark::State& state) {
    RawPark raw(Park(2000), true);
    const auto points = QueryPoints();
    std::size_t i = 0;
    for (auto _ : state) {
        const glm::vec3 from = points[i % points.size()];
        const glm::vec3 to = from + Heading(i) * 20.0f;
        // Made anew for each ray: it carries the closest hit so far, which would cut the next ray
        // short.
        btCollisionWorld::ClosestRayResultCallback callback(btVector3(from.x, from.y, from.z),
                                                            btVector3(to.x, to.y, to.z));
        // Makes Bullet cast against convex shapes with its GJK convex cast instead of the default
        // subsimplex one.
        callback.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
        raw.World().rayTest(callback.m_rayFromWorld, callback.m_rayToWorld, callback);
        benchmark::DoNotOptimize(callback.m_collisionObject);
        ++i;
    }
}
BENCHMARK(BM_raycast_raw);

void BM_sphere_overlap(benchmark::State& state) {
    EnginePark ours{Park(2000)};
    const auto points = QueryPoints();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::Physics::SphereOverlap(ours.GetEngine(), points[i++ % points.size()], 2.0f));
    }
}
BENCHMARK(BM_sphere_overlap);

// Counts contact points, not objects, so one collider can add several. Points at a positive
// distance are near misses and add nothing.
class CountingContacts final : public btCollisionWorld::ContactResultCallback {
public:
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        count += point.getDistance() <= 0.0f ? 1 : 0;
        return 0.0f;
    }
    int count = 0;
};

void BM_sphere_overlap_raw(benchmark::State& state) {
    RawPark raw(Park(2000), true);
    const auto points = QueryPoints();
    btSphereShape sphere(2.0f);
    btCollisionObject probe;
    // The probe is never added to the world; contactTest checks it against the objects there. It
    // borrows the shape, which is declared first and so outlives it.
    probe.setCollisionShape(&sphere);
    std::size_t i = 0;
    for (auto _ : state) {
        const glm::vec3 at = points[i++ % points.size()];
        probe.getWorldTransform().setOrigin(btVector3(at.x, at.y, at.z));
        CountingContacts callback;
        raw.World().contactTest(&probe, callback);
        benchmark::DoNotOptimize(callback.count);
    }
}
BENCHMARK(BM_sphere_overlap_raw);

} // namespace
