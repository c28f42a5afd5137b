/*
 * Tests which colliders the physics world pairs up and when it reports enter, stay and exit. The
 * typical test places a zone and a mover, attaches logs that write to a journal, changes
 * something, runs one step and compares the lines that step wrote. Within a step enters come
 * first, then stays, then exits. The later parts cover bodies, layers, degenerate shapes, handlers
 * that change the world while being called, and colliders kept across a scene load.
 */
#include "PhysicsFixture.h"

#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneSource.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Sets y and z to 0 as well, so movers stay on the x axis. The transform is set directly, and the
// pairs change only when the next step runs.
void MoveTo(Collider& collider, float x) {
    collider.GetTransform().SetPosition({x, 0.0f, 0.0f});
}

class TriggerSequenceTest : public PhysicsFixture {};

// A body walking along x through a 2 m trigger box (faces at -1 and +1).
TEST_F(TriggerSequenceTest, BodyMovingIntoThroughAndOutOfTrigger) {
    Journal journal;
    BoxCollider& zone = Zone("zone", {0, 0, 0});
    SphereCollider& mover = Mover("mover", {-3, 0, 0});
    Record(zone, journal);
    // Both sides are recorded, so one overlap writes a line for each: the zone's hook and stream
    // first, then the mover's hook.
    Record(mover, journal);
    // The zone's streams come after its components' hooks.
    Subscription enter = zone.Owner().Triggers().Enter.Subscribe(
        [&](Collider& c) { journal.push_back("stream enter " + c.Owner().Name()); });
    Subscription stay = zone.Owner().Triggers().Stay.Subscribe(
        [&](Collider& c) { journal.push_back("stream stay " + c.Owner().Name()); });
    Subscription exit = zone.Owner().Triggers().Exit.Subscribe(
        [&](Collider& c) { journal.push_back("stream exit " + c.Owner().Name()); });

    struct Step {
        float x;
        Journal expected;
    };
    // The mover has radius 0.5 and the faces are at -1 and 1, so they overlap while x is between
    // -1.5 and 1.5. At -1.51 the gap is 0.01; at 1.2 the sphere still reaches back to 0.7, so that
    // step is a stay.
    const Step steps[] = {
        {-3.0f, {}},
        // Within the collision library's contact margin but not touching: no overlap.
        {-1.51f, {}},
        {-1.2f, {"zone enter mover", "stream enter mover", "mover enter zone"}},
        {0.0f, {"zone stay mover", "stream stay mover", "mover stay zone"}},
        {1.2f, {"zone stay mover", "stream stay mover", "mover stay zone"}},
        {3.0f, {"zone exit mover", "stream exit mover", "mover exit zone"}},
        {5.0f, {}},
    };
    for (const Step& step : steps) {
        MoveTo(mover, step.x);
        EXPECT_THAT(StepAndTake(journal), ElementsAreArray(step.expected)) << "at x = " << step.x;
    }
}

TEST_F(TriggerSequenceTest, EntersThenStaysThenExitsEachInTheOrderPairsWereMade) {
    Journal journal;
    BoxCollider& zone = Zone("zone", {0, 0, 0});
    // The movers start well away from the zone and from one another. They are solid, so they do
    // not pair among themselves when they meet inside the zone.
    SphereCollider& a = Mover("a", {10, 0, 0});
    SphereCollider& b = Mover("b", {20, 0, 0});
    SphereCollider& c = Mover("c", {30, 0, 0});
    Record(zone, journal);

    MoveTo(b, 0.0f);
    EXPECT_THAT(StepAndTake(journal), ElementsAre("zone enter b"));
    // Pairs made in one step enter in creation order.
    MoveTo(c, 0.0f);
    MoveTo(a, 0.0f);
    // Enters are reported before stays, so b comes last although its pair is the oldest.
    EXPECT_THAT(StepAndTake(journal), ElementsAre("zone enter a", "zone enter c", "zone stay b"));
    // b's pair is the oldest, so it stays first although a was created first.
    EXPECT_THAT(StepAndTake(journal), ElementsAre("zone stay b", "zone stay a", "zone stay c"));
    MoveTo(a, 10.0f);
    MoveTo(b, 20.0f);
    // Exits come after stays and follow the age of the pairs, so b leaves before a although a was
    // created first and moved first.
    EXPECT_THAT(StepAndTake(journal), ElementsAre("zone stay c", "zone exit b", "zone exit a"));
}

TEST_F(TriggerSequenceTest, TeleportedObjectLeavesAtTheNextStep) {
    Journal journal;
    BoxCollider& zone = Zone("zone", {0, 0, 0});
    SphereCollider& mover = Mover("mover", {0, 0, 0});
    Record(zone, journal);
    EXPECT_THAT(StepAndTake(journal), ElementsAre("zone enter mover"));

    // The jump skips the space in between, so leaving must be noticed from the new position alone.
    // The pair is then forgotten, which the empty second step and the count of 0 confirm.
    MoveTo(mover, 500.0f);
    EXPECT_THAT(StepAndTake(journal), ElementsAre("zone exit mover"));
    EXPECT_THAT(StepAndTake(journal), IsEmpty());
    EXPECT_EQ(World().PairCount(), 0u);
}

// Leaving the world while inside a volume ends the pair silently; coming back
// while still inside is a new enter.
struct LeaveCase {
    // Also becomes the test name suffix, so it may hold only characters that googletest allows
    // there.
    std::string name;
    std::function<void(Collider& zone, Collider& mover)> leave;
    std::function<void(Collider& zone, Collider& mover)> comeBack; // null: gone for good
};

// Lets googletest print a case by its name instead of as raw bytes.
std::ostream& operator<<(std::ostream& out, const LeaveCase& leaveCase) {
    return out << leaveCase.name;
}

class LeaveInsideTest : public PhysicsFixture, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeaveInsideTest, ReportsNoExitAndANewEnterOnReturn) {
    Journal journal;
    BoxCollider& zone = Zone("zone", {0, 0, 0});
    SphereCollider& mover = Mover("mover", {0, 0, 0});
    Record(zone, journal);
    Record(mover, journal);
    EXPECT_THAT(StepAndTake(journal), ElementsAre("zone enter mover", "mover enter zone"));

    GetParam().leave(zone, mover);
    // The first step would show an exit sent at once, the second one sent a step late. The pair
    // count then shows that the pair itself is gone and not merely silent.
    EXPECT_THAT(StepAndTake(journal), IsEmpty());
    EXPECT_THAT(StepAndTake(journal), IsEmpty());
    EXPECT_EQ(World().PairCount(), 0u);

    // Without a way back, zone or mover may refer to something destroyed, so nothing below touches
    // them in that case.
    if (GetParam().comeBack) {
        GetParam().comeBack(zone, mover);
        EXPECT_THAT(StepAndTake(journal), ElementsAre("zone enter mover", "mover enter zone"));
    }
}

// Covers leaving by disabling, deactivating and destroying, from the mover's side and from the
// zone's. Only the disabled and deactivated cases can return.
INSTANTIATE_TEST_SUITE_P(
    Cases, LeaveInsideTest,
    ::testing::Values(LeaveCase{"DisableCollider", [](Collider&, Collider& m) { m.SetEnabled(false); },
                                [](Collider&, Collider& m) { m.SetEnabled(true); }},
                      LeaveCase{"DisableTrigger", [](Collider& z, Collider&) { z.SetEnabled(false); },
                                [](Collider& z, Collider&) { z.SetEnabled(true); }},
                      LeaveCase{"DeactivateObject", [](Collider&, Collider& m) { m.Owner().SetActive(false); },
                                [](Collider&, Collider& m) { m.Owner().SetActive(true); }},
                      LeaveCase{"DestroyObject", [](Collider&, Collider& m) { Destroy(m.Owner()); }, nullptr},
                      LeaveCase{"DestroyCollider", [](Collider&, Collider& m) { Destroy(m); }, nullptr},
                      LeaveCase{"DestroyTriggerObject", [](Collider& z, Collider&) { Destroy(z.Owner()); }, nullptr}),
    [](const auto& info) { return info.param.name; });

// Who may pair with whom: a trigger in the pair, and two different bodies.
enum class Holder { STATIC, OWN_BODY, CARRIER };

// One row of the pairing table: trigger flag and body placement for each side, and whether the two
// should pair. The colliders overlap in each row, so only the rules decide.
struct PairCase {
    std::string name;
    bool firstTrigger;
    Holder first;
    bool secondTrigger;
    Holder second;
    bool pairs;
};

std::ostream& operator<<(std::ostream& out, const PairCase& pairCase) {
    return out << pairCase.name;
}

class PairRuleTest : public PhysicsFixture, public ::testing::WithParamInterface<PairCase> {
protected:
    // A collider at the origin: static, on its own body, or on a child of the shared carrier.
    Collider& Place(const std::string& name, bool trigger, Holder holder) {
        SceneObject* parent = nullptr;
        // The carrier is made on first use and then shared, so two colliders placed on it are
        // children of the same body and must not pair.
        if (holder == Holder::CARRIER) {
            if (_carrier == nullptr) {
                _carrier = &Create("carrier");
                _carrier->Add<Body>();
            }
            parent = _carrier;
        }
        SceneObject& object = Create(name, parent);
        if (holder == Holder::OWN_BODY) {
            object.Add<Body>();
        }
        auto& box = object.Add<BoxCollider>();
        box.SetIsTrigger(trigger);
        return box;
    }

    SceneObject* _carrier = nullptr;
};

TEST_P(PairRuleTest, PairsOnlyWhenTheRulesAllow) {
    const PairCase& rule = GetParam();
    Journal journal;
    // Only the first collider is recorded, so an allowed pair writes one line per frame: enter in
    // the first and stay in the second.
    Record(Place("first", rule.firstTrigger, rule.first), journal);
    Place("second", rule.secondTrigger, rule.second);
    RunFrames(2);
    if (rule.pairs) {
        EXPECT_THAT(journal, ElementsAre("first enter second", "first stay second"));
    } else {
        EXPECT_THAT(journal, IsEmpty());
        // Filtered before the narrowphase, not after it.
        EXPECT_EQ(World().CountPairs().narrowphasePairs, 0);
    }
    // Holds for the allowed rows too: two colliders without a body must not even be counted as a
    // candidate pair.
    EXPECT_EQ(World().CountPairs().staticPairs, 0);
}

// Two static colliders do not pair even when both are triggers, two bodies need at least one
// trigger between them, and volumes of one body ignore each other. The remaining combinations
// pair.
INSTANTIATE_TEST_SUITE_P(
    Cases, PairRuleTest,
    ::testing::Values(PairCase{"StaticTriggerOnStaticGround", true, Holder::STATIC, false, Holder::STATIC, false},
                      PairCase{"TwoStaticTriggers", true, Holder::STATIC, true, Holder::STATIC, false},
                      PairCase{"StaticTriggerAndBody", true, Holder::STATIC, false, Holder::OWN_BODY, true},
                      PairCase{"BodyTriggerAndStaticSolid", true, Holder::OWN_BODY, false, Holder::STATIC, true},
                      PairCase{"TwoBodiesWithoutTrigger", false, Holder::OWN_BODY, false, Holder::OWN_BODY, false},
                      PairCase{"TriggersOfTwoBodies", true, Holder::OWN_BODY, true, Holder::OWN_BODY, true},
                      PairCase{"CarriersOwnVolumes", true, Holder::CARRIER, false, Holder::CARRIER, false},
                      PairCase{"BodyTriggerAndCarrierSolid", true, Holder::OWN_BODY, false, Holder::CARRIER, true}),
    [](const auto& info) { return info.param.name; });

// The nearest body counts: a body on the child makes it a body of its own.
TEST_F(PairRuleTest, NestedBodyUnderTheCarrierIsItsOwnBody) {
    Journal journal;
    SceneObject& carrier = Create("carrier");
    carrier.Add<Body>();
    carrier.Add<BoxCollider>();
    SceneObject& child = Create("child", &carrier);
    child.Add<Body>();
    auto& area = child.Add<SphereCollider>();
    area.SetIsTrigger(true);
    Record(area, journal);
    // The child's trigger overlaps its own parent's box at the origin. Without the child's Body
    // both would belong to the carrier and nothing would be written.
    EXPECT_THAT(StepAndTake(journal), ElementsAre("child enter carrier"));
}

TEST_F(PairRuleTest, BodyAddedOrRemovedChangesWhatPairs) {
    Journal journal;
    BoxCollider& zone = Zone("zone", {0, 0, 0});
    SceneObject& crate = Create("crate");
    crate.Add<BoxCollider>();
    Record(zone, journal);
    // Neither the zone nor the crate has a body yet, so the overlap goes unreported.
    EXPECT_THAT(StepAndTake(journal), IsEmpty());

    Body& body = crate.Add<Body>();
    EXPECT_THAT(StepAndTake(journal), ElementsAre("zone enter crate"));
    Destroy(body);
    RunFrames(1); // the body is freed at the end of this frame
    // The crate is static again, but its collider is still alive and enabled, so the pair ends
    // with a reported exit. Lines from the frame before are not seen here, because StepAndTake
    // clears the journal first.
    EXPECT_THAT(StepAndTake(journal), ElementsAre("zone exit crate"));
}

TEST_F(PairRuleTest, ReparentingUnderACarrierJoinsItsBody) {
    Journal journal;
    SceneObject& carrier = Create("carrier");
    carrier.Add<Body>();
    auto& area = carrier.Add<SphereCollider>();
    area.SetIsTrigger(true);
    SceneObject& item = Create("item");
    item.Add<Body>();
    item.Add<BoxCollider>();
    Record(area, journal);
    EXPECT_THAT(StepAndTake(journal), ElementsAre("carrier enter item"));

    // Its own Body gone and parented under the carrier, the item is part of the carrier.
    Destroy(*item.Get<Body>());
    // After this frame the item is static, which may still pair with the carrier's trigger. An
    // exit written during it would be cleared by the next StepAndTake, so the exit expected below
    // has to come from the reparenting.
    RunFrames(1);
    item.SetParent(&carrier);
    EXPECT_THAT(StepAndTake(journal), ElementsAre("carrier exit item"));
}

class DegenerateColliderTest : public PhysicsFixture {};

TEST_F(DegenerateColliderTest, RadiusZeroIsOutOfTheWorldUntilItGrows) {
    Journal journal;
    BoxCollider& zone = Zone("zone", {0, 0, 0});
    SphereCollider& mover = Mover("mover", {0, 0, 0}, 0.0f);
    Record(zone, journal);
    EXPECT_THAT(StepAndTake(journal), IsEmpty());
    // The mover also sits at the origin, so the query would list it too if a collider of radius 0
    // were in the world.
    EXPECT_THAT(Physics::SphereOverlap(GetEngine(), {0, 0, 0}, 0.1f), ElementsAre(&zone));

    mover.SetRadius(0.5f);
    EXPECT_THAT(StepAndTake(journal), ElementsAre("zone enter mover"));
    // Still enabled and alive, it shrank out of the volume: that is an exit.
    mover.SetRadius(0.0f);
    EXPECT_THAT(StepAndTake(journal), ElementsAre("zone exit mover"));
}

TEST_F(DegenerateColliderTest, ZeroScaleComponentIsOutOfTheWorld) {
    Journal journal;
    BoxCollider& zone = Zone("zone", {0, 0, 0});
    SceneObject& mover = Create("mover");
    mover.Add<Body>();
    mover.Add<CapsuleCollider>();
    // One zero component is enough to take the capsule out, although its own radius and height are
    // untouched.
    mover.GetTransform().SetLocalScale({1.0f, 0.0f, 1.0f});
    Record(zone, journal);
    EXPECT_THAT(StepAndTake(journal), IsEmpty());

    mover.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    EXPECT_THAT(StepAndTake(journal), ElementsAre("zone enter mover"));
}

struct LayerCase {
    std::string name;
    std::string moverLayer;
    std::string zoneLayer;
    bool pairs;
};

std::ostream& operator<<(std::ostream& out, const LayerCase& layerCase) {
    return out << layerCase.name;
}

class LayerMatrixTest : public PhysicsFixture, public ::testing::WithParamInterface<LayerCase> {
protected:
    // The base SetUp resets the layers, so names and rules are set after it. The base TearDown
    // resets them again, which keeps this setup out of other tests. A name's index is its layer
    // number, and pairs of layers not switched off here still collide.
    void SetUp() override {
        PhysicsFixture::SetUp();
        std::vector<std::string> names(32);
        names[0] = "Default";
        names[1] = "Walkers";
        names[2] = "Zones";
        names[3] = "Ghosts";
        names[31] = "Top";
        Layers::Configure(names);
        Layers::SetCollide(Layers::Index("Ghosts"), Layers::Index("Zones"), false);
        Layers::SetCollide(Layers::Index("Top"), Layers::Index("Walkers"), false);
    }
};

TEST_P(LayerMatrixTest, PairsOnlyAcrossCollidingLayers) {
    Journal journal;
    BoxCollider& zone = Zone("zone", {0, 0, 0});
    SphereCollider& mover = Mover("mover", {0, 0, 0});
    // The layers are assigned before the first step, so the pair is judged by them from the start.
    zone.Owner().SetLayer(Layers::Index(GetParam().zoneLayer));
    mover.Owner().SetLayer(Layers::Index(GetParam().moverLayer));
    Record(zone, journal);
    if (GetParam().pairs) {
        EXPECT_THAT(StepAndTake(journal), ElementsAre("zone enter mover"));
    } else {
        EXPECT_THAT(StepAndTake(journal), IsEmpty());
        // A refused pair must be dropped before any exact shape test is made, not computed and
        // then ignored.
        EXPECT_EQ(World().CountPairs().narrowphasePairs, 0);
    }
}

// The rows with Top use layer 31, the highest bit of a 32-bit mask. Ghosts and Top each refuse one
// other layer but still meet their own.
INSTANTIATE_TEST_SUITE_P(Cases, LayerMatrixTest,
                         ::testing::Values(LayerCase{"WalkersReachZones", "Walkers", "Zones", true},
                                           LayerCase{"GhostsPassZones", "Ghosts", "Zones", false},
                                           LayerCase{"GhostsMeetGhosts", "Ghosts", "Ghosts", true},
                                           LayerCase{"TopLayerReachesZones", "Top", "Zones", true},
                                           LayerCase{"TopLayerPassesWalkers", "Top", "Walkers", false},
                                           LayerCase{"TopLayerMeetsItself", "Top", "Top", true}),
                         [](const auto& info) { return info.param.name; });

TEST_F(LayerMatrixTest, ChangingLayerInsideEndsAndRestartsThePair) {
    Journal journal;
    BoxCollider& zone = Zone("zone", {0, 0, 0});
    SphereCollider& mover = Mover("mover", {0, 0, 0});
    zone.Owner().SetLayer(Layers::Index("Zones"));
    Record(zone, journal);
    EXPECT_THAT(StepAndTake(journal), ElementsAre("zone enter mover"));

    mover.Owner().SetLayer(Layers::Index("Ghosts"));
    // The mover stays enabled and in the world, so a layer change that forbids the pair is
    // reported as an exit, unlike disabling the collider.
    EXPECT_THAT(StepAndTake(journal), ElementsAre("zone exit mover"));
    mover.Owner().SetLayer(Layers::Index("Walkers"));
    EXPECT_THAT(StepAndTake(journal), ElementsAre("zone enter mover"));
}

class TriggerDeliveryTest : public PhysicsFixture {};

TEST_F(TriggerDeliveryTest, HandlerDisposingItsOwnSubscriptionGetsNothingMore) {
    Journal journal;
    BoxCollider& zone = Zone("zone", {0, 0, 0});
    Mover("a", {0, 0, 0});
    Mover("b", {0, 0, 0});
    // Declared before it is assigned, because the handler captures it by reference and disposes it
    // from inside the call.
    Subscription first;
    first = zone.Owner().Triggers().Enter.Subscribe([&](Collider& other) {
        journal.push_back("first " + other.Owner().Name());
        first.Dispose();
    });
    Subscription second = zone.Owner().Triggers().Enter.Subscribe(
        [&](Collider& other) { journal.push_back("second " + other.Owner().Name()); });
    Subscription stays;
    stays = zone.Owner().Triggers().Stay.Subscribe([&](Collider& other) {
        journal.push_back("stay " + other.Owner().Name());
        stays.Dispose();
    });

    // Both movers enter in the same step. The first handler removes itself while handling a, so it
    // misses b, while the second handler still hears both.
    EXPECT_THAT(StepAndTake(journal), ElementsAre("first a", "second a", "second b"));
    // The stay handler disposes itself on a, so b's stay in the same step is already lost to it
    // and the next step writes nothing.
    EXPECT_THAT(StepAndTake(journal), ElementsAre("stay a"));
    EXPECT_THAT(StepAndTake(journal), IsEmpty());
}

TEST_F(TriggerDeliveryTest, DisablingTheOtherColliderMidStepEndsThatPairOnly) {
    Journal journal;
    BoxCollider& zone = Zone("zone", {0, 0, 0});
    SphereCollider& a = Mover("a", {0, 0, 0});
    Mover("b", {0, 0, 0});
    Record(zone, journal);
    Record(a, journal);
    // A first hook that switches off the collider it met, as a pick-up does.
    zone.Owner().Get<TriggerLog>()->action = [](const std::string& kind, Collider& other) {
        if (kind == "enter" && other.Owner().Name() == "a") {
            other.SetEnabled(false);
        }
    };
    // The zone's hook runs before a's own, so a is already disabled when its side would be told
    // and "a enter zone" is missing. The pair with b, later in the same step, is unaffected.
    EXPECT_THAT(StepAndTake(journal), ElementsAre("zone enter a", "zone enter b"));
    EXPECT_THAT(StepAndTake(journal), ElementsAre("zone stay b"));
}

TEST_F(TriggerDeliveryTest, DestroyingInAHookSilencesTheRestOfTheStep) {
    Journal journal;
    BoxCollider& zone = Zone("zone", {0, 0, 0});
    SphereCollider& a = Mover("a", {0, 0, 0});
    // This log is added first, so it destroys the mover before the zone's second log and the
    // mover's own log get their turn. Those two write to a separate journal, which has to stay
    // empty.
    Record(zone, journal).action = [](const std::string&, Collider& other) { Destroy(other.Owner()); };
    Journal rest;
    Record(zone, rest);
    Record(a, rest);
    // Neither the zone's later components nor a's own side hear of a destroyed collider.
    EXPECT_THAT(StepAndTake(journal), ElementsAre("zone enter a"));
    EXPECT_THAT(rest, IsEmpty());
    EXPECT_THAT(StepAndTake(journal), IsEmpty());
}

// Throws from its enter hook, to show what a failing component does to the others on the same
// object.
class Throwing : public Component {
public:
    void OnTriggerEntered(Collider&) override { throw DeadReference("Thing"); }
};

TEST_F(TriggerDeliveryTest, FailingHookEndsOnlyThatCall) {
    Journal journal;
    BoxCollider& zone = Zone("zone", {0, 0, 0});
    Mover("mover", {0, 0, 0});
    // Added before the log, so its hook runs first; the log's line then proves that delivery went
    // on after the exception.
    zone.Owner().Add<Throwing>();
    Record(zone, journal);
    EXPECT_THAT(StepAndTake(journal), ElementsAre("zone enter mover"));
    const auto errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    // The exception is turned into one reported error that names the hook it came from.
    EXPECT_THAT(errors[0], ::testing::HasSubstr("OnTriggerEntered"));
}

TEST_F(TriggerDeliveryTest, DisabledComponentsHearTriggersAndDestroyedOnesDoNot) {
    Journal journal;
    BoxCollider& zone = Zone("zone", {0, 0, 0});
    SphereCollider& mover = Mover("mover", {0, 0, 0});
    TriggerLog& log = Record(zone, journal);
    // Being disabled does not stop a component from hearing trigger hooks; being destroyed does.
    log.SetEnabled(false);
    EXPECT_THAT(StepAndTake(journal), ElementsAre("zone enter mover"));

    Destroy(log);
    Journal later;
    Record(zone, later);
    MoveTo(mover, 10.0f);
    EXPECT_THAT(StepAndTake(journal), IsEmpty());
    // The new log was added in the middle of an overlap, so it hears the exit without ever having
    // heard the enter. The destroyed log stays silent although no frame ran after Destroy.
    EXPECT_THAT(later, ElementsAre("zone exit mover"));
}

// An object none of whose components hears stays is skipped for them, but only
// until a component that does hear them is added to it.
TEST_F(TriggerDeliveryTest, ComponentAddedAfterStepsOfUnheardStaysHearsTheNextOne) {
    Journal journal;
    BoxCollider& zone = Zone("zone", {0, 0, 0});
    Mover("mover", {0, 0, 0});
    // The first frame enters and the next two are stays, with no log attached to hear them.
    RunFrames(3);
    Record(zone, journal);
    EXPECT_THAT(StepAndTake(journal), ElementsAre("zone stay mover"));
    // Streams are heard whatever the components say.
    Journal streamed;
    Subscription stays =
        zone.Owner().Triggers().Stay.Subscribe([&](Collider& other) { streamed.push_back(other.Owner().Name()); });
    EXPECT_THAT(StepAndTake(journal), ElementsAre("zone stay mover"));
    EXPECT_THAT(streamed, ElementsAre("mover"));
}

// A pair of objects that heard none of its stays is skipped for them, but only
// until one of the two may hear more: streams made on either side hear the next.
TEST_F(TriggerDeliveryTest, StreamsMadeAfterStepsOfUnheardStaysHearTheNextOne) {
    // Two pairs far apart: streams come to the zone of one and the mover of the other.
    BoxCollider& zone = Zone("zone", {0, 0, 0});
    Mover("mover", {0, 0, 0});
    Zone("far zone", {100, 0, 0});
    SphereCollider& farMover = Mover("far mover", {100, 0, 0});
    // Lets both pairs go through stays that nobody hears before the first stream is subscribed.
    RunFrames(3);
    Journal streamed;
    Subscription zoneStays = zone.Owner().Triggers().Stay.Subscribe(
        [&](Collider& met) { streamed.push_back("zone met " + met.Owner().Name()); });
    Subscription moverStays = farMover.Owner().Triggers().Stay.Subscribe(
        [&](Collider& met) { streamed.push_back("far mover met " + met.Owner().Name()); });
    Journal none;
    // The step writes to streamed through the subscriptions; the empty journal is passed only
    // because StepAndTake needs one.
    StepAndTake(none);
    // The order between the two distant pairs is not what is tested here, so either order passes.
    EXPECT_THAT(streamed, ::testing::UnorderedElementsAre("zone met mover", "far mover met far zone"));
}

// Every scene is built empty: what matters is the one it replaces.
class EmptySceneSource : public SceneSource {
public:
    // Reports success without adding anything to the scene, so whatever remains after a load was
    // kept from the scene before.
    Result<void, LoadError> BuildHeld(const std::string& /*sceneName*/, Scene& /*scene*/) override { return {}; }
};

class SceneUnloadTest : public PhysicsFixture {};

// The unloaded scene's colliders leave the collision world at once; the kept ones
// go on in the fresh world: still hit, still paired, their pair not restarted.
TEST_F(SceneUnloadTest, KeptCollidersGoOnInTheFreshWorldAndTheRestAreGone) {
    // Lives on the test's stack and is handed over by address, so it has to exist before the load
    // and remain through it.
    EmptySceneSource source;
    GetEngine().Scenes().SetSource(&source);
    Journal journal;
    BoxCollider& keptZone = Zone("kept zone", {0, 0, 0});
    SphereCollider& keptMover = Mover("kept mover", {0, 0, 0});
    Mover("leaving mover", {0.5f, 0, 0});
    Zone("leaving zone", {10, 0, 0});
    // Marked before the load; the other two objects are left to go with the old scene.
    KeepAlive(keptZone.Owner());
    KeepAlive(keptMover.Owner());
    Record(keptZone, journal);
    EXPECT_THAT(StepAndTake(journal), ElementsAre("kept zone enter kept mover", "kept zone enter leaving mover"));

    ASSERT_TRUE(GetEngine().Scenes().LoadSceneNow("Next"));
    // Read before another step runs, so the leaving colliders must be gone as part of the load
    // itself. The one pair left is the kept zone with the kept mover.
    EXPECT_EQ(World().ColliderCount(), 2);
    EXPECT_EQ(World().PairCount(), 1u);
    // A stay, not a new enter, shows that the pair survived the change of world.
    EXPECT_THAT(StepAndTake(journal), ElementsAre("kept zone stay kept mover"));
    // This ray would meet the leaving zone's face at x = 9 if that collider were still in the
    // world.
    const auto hit = Physics::Raycast(GetEngine(), {5, 0, 0}, {1, 0, 0}, 10.0f);
    EXPECT_FALSE(hit.has_value());
    const auto kept = Physics::Raycast(GetEngine(), {-5, 0, 0}, {1, 0, 0}, 10.0f);
    ASSERT_TRUE(kept.has_value());
    // Coming from the other side, the ray meets the zone's face at x = -1 before the mover's
    // surface at -0.5.
    EXPECT_EQ(kept->collider.Get(), &keptZone);

    // A scene built into the fresh world pairs with the kept colliders as ever.
    Mover("newcomer", {-0.5f, 0, 0});
    EXPECT_THAT(StepAndTake(journal), ElementsAre("kept zone enter newcomer", "kept zone stay kept mover"));
}

} // namespace
} // namespace engine::testing
