/*
 * Runs navigation agents over small built scenes and compares what the agent reports with where
 * its transform really ends up. Each test lays the ground and any wall, adds an agent and calls
 * Build before setting a destination, since paths and snapping need the finished mesh. Time passes
 * only through the fixture's run and walk helpers, so a check placed straight after an agent call
 * shows what that call does by itself, while one placed after some frames shows what the
 * navigation step does. The parameterised suites repeat one scene with different targets, walls or
 * stopping distances.
 */
#include "NavigationFixture.h"

#include "engine/core/Objects.h"
#include "engine/math/Quaternion.h"
#include "engine/navigation/NavCrowd.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine::testing {
namespace {

// Adds nothing to the fixture; it names the suite and gives the parameterised suites below a
// common base.
class NavAgentTest : public NavigationFixture {};

TEST_F(NavAgentTest, WalksAroundAnObstacleAndArrives) {
    Ground();
    Wall();
    NavAgent& agent = Agent({0.0f, 0.0f, -5.0f});
    Build();
    const glm::vec3 goal{0.0f, 0.0f, 5.0f};
    ASSERT_TRUE(agent.SetDestination(goal));
    float closestToWall = std::numeric_limits<float>::max();
    bool crossed = false;
    // The callback gathers its evidence during the walk, because the final position cannot show
    // whether the route cut through the wall.
    const bool arrived = WalkUntilArrived({&agent}, 15.0f, [&] {
        const glm::vec3 p = PositionOf(agent);
        crossed = crossed || InsideWall(p);
        // The distance in z measures clearance only beside the wall, so the stretch beyond its end
        // is left out. The wall's face lies 0.5 from its middle line: an agent at z = -1.2 has 0.7
        // of clearance.
        if (std::abs(p.x) < 6.0f) {
            closestToWall = std::min(closestToWall, std::abs(p.z) - 0.5f);
        }
    });
    ASSERT_TRUE(arrived);
    EXPECT_FALSE(crossed);
    EXPECT_GT(closestToWall, 0.2f) << "the agent's body must stay off the wall";
    EXPECT_LE(FlatDistance(PositionOf(agent), goal), NavAgent::ArrivalEpsilon);
    EXPECT_FALSE(agent.HasPath());
    EXPECT_EQ(agent.Velocity(), glm::vec3(0.0f));
    EXPECT_EQ(agent.RemainingDistance(), 0.0f);
}

// low and high bracket the first path length in metres. The wall case has far more room above its
// ideal 16.4 than below, since a real route can be longer than the two diagonals but hardly
// shorter.
struct RemainingCase {
    const char* name;
    bool wall;
    float low;
    float high;
};

// The straight walk is 10 m; around the wall's end it is at least the two
// diagonals to a corner 6.5 m out, about 16.4 m.
class RemainingDistanceTest : public NavAgentTest, public ::testing::WithParamInterface<RemainingCase> {};

TEST_P(RemainingDistanceTest, IsThePathLengthRightAfterSetDestination) {
    Ground();
    if (GetParam().wall) {
        Wall();
    }
    NavAgent& agent = Agent({0.0f, 0.0f, -5.0f});
    Build();
    EXPECT_EQ(agent.RemainingDistance(), 0.0f) << "no destination yet";
    ASSERT_TRUE(agent.SetDestination({0.0f, 0.0f, 5.0f}));
    // No frame has run since SetDestination, so the path must be complete when that call returns
    // rather than arrive in a later step.
    EXPECT_FALSE(agent.PathPending());
    EXPECT_TRUE(agent.HasPath());
    EXPECT_GE(agent.RemainingDistance(), GetParam().low);
    EXPECT_LE(agent.RemainingDistance(), GetParam().high);
    const float before = agent.RemainingDistance();
    // The estimate below holds only if top speed is reached within this second. Speeding up takes
    // v / a seconds and covers v^2 / 2a, half of what full speed would cover in that time, so the
    // walk falls short of v by v^2 / 2a.
    RunSeconds(1.0f);
    // A second from standing: the speeding up costs v^2 / 2a of the distance.
    const float walked = agent.Speed() - agent.Speed() * agent.Speed() / (2.0f * agent.Acceleration());
    EXPECT_NEAR(agent.RemainingDistance(), before - walked, 0.1f) << "it shrinks as the agent walks";
}

// The last argument turns each case's name into the test's suffix. GoogleTest wants these suffixes
// unique and made of letters, digits or underscores, so a new case needs a name without spaces.
INSTANTIATE_TEST_SUITE_P(Paths, RemainingDistanceTest,
                         ::testing::Values(RemainingCase{"Straight", false, 9.95f, 10.05f},
                                           RemainingCase{"AroundTheWall", true, 16.3f, 17.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

// accepted tells whether SetDestination should find a polygon near target; the test takes a
// different branch for each answer.
struct SnapCase {
    const char* name;
    glm::vec3 target;
    bool accepted;
};

class SnapTest : public NavAgentTest, public ::testing::WithParamInterface<SnapCase> {};

TEST_P(SnapTest, DestinationsSnapToTheNearestPolygonOrAreRefused) {
    Ground();
    Wall();
    NavAgent& agent = Agent({0.0f, 0.0f, -5.0f});
    Build();
    EXPECT_EQ(agent.SetDestination(GetParam().target), GetParam().accepted);
    EXPECT_EQ(agent.HasPath(), GetParam().accepted);
    if (!GetParam().accepted) {
        // A refused target must not be stored: the agent has had no destination before, so it
        // still reports the origin.
        EXPECT_EQ(agent.Destination(), glm::vec3(0.0f));
        return;
    }
    const glm::vec3 snapped = agent.Destination();
    EXPECT_NEAR(snapped.y, GroundTop, 0.02f);
    // The ground ends 10 m from the origin, so the target at z = 10.8 has to come back by at least
    // 0.8.
    EXPECT_LE(std::abs(snapped.x), 10.0f);
    EXPECT_LE(std::abs(snapped.z), 10.0f);
    EXPECT_FALSE(InsideWall(snapped));
    EXPECT_LE(FlatDistance(snapped, GetParam().target), 2.0f);
}

INSTANTIATE_TEST_SUITE_P(Points, SnapTest,
                         ::testing::Values(SnapCase{"JustPastTheEdge", {3.0f, 0.0f, 10.8f}, true},
                                           SnapCase{"AboveTheGround", {3.0f, 1.5f, 3.0f}, true},
                                           SnapCase{"InsideTheWall", {2.0f, 0.5f, 0.0f}, true},
                                           SnapCase{"FarOff", {3.0f, 0.0f, 40.0f}, false},
                                           SnapCase{"FarBelow", {3.0f, -10.0f, 3.0f}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NavAgentTest, MoveSlidesAlongTheSurfaceAndKeepsTheDestination) {
    Ground();
    Wall();
    NavAgent& agent = Agent({0.0f, 0.0f, -3.0f});
    Build();
    ASSERT_TRUE(agent.SetDestination({-5.0f, 0.0f, -8.0f}));
    // Taken before any Move, as the reference for the comparison at the end of the test.
    const float remaining = agent.RemainingDistance();

    agent.Move({0.0f, 0.0f, 0.5f});
    EXPECT_NEAR(PositionOf(agent).z, -2.5f, 1e-4f) << "the transform moves inside the call";

    // Straight into the wall: it stops at the edge of the walkable area.
    agent.Move({0.0f, 0.0f, 5.0f});
    const glm::vec3 blocked = PositionOf(agent);
    // The wall's face is at z = -0.5 and the body keeps more than 0.2 off it, so the stop lies
    // beyond -0.7. The other bound shows that the agent did advance from -2.5 instead of having
    // the whole move refused.
    EXPECT_LT(blocked.z, -0.5f - 0.2f);
    EXPECT_GT(blocked.z, -2.0f);
    EXPECT_NEAR(blocked.x, 0.0f, 1e-4f);

    // Diagonally into it: the part along the wall is kept.
    agent.Move({2.0f, 0.0f, 2.0f});
    EXPECT_NEAR(PositionOf(agent).x, 2.0f, 0.05f);
    EXPECT_NEAR(PositionOf(agent).z, blocked.z, 0.05f);

    EXPECT_TRUE(agent.HasPath());
    EXPECT_NEAR(agent.Destination().x, -5.0f, 1e-3f);
    EXPECT_NEAR(agent.Destination().z, -8.0f, 1e-3f);
    // From (0, -3) the goal is about 7.1 m away in a straight line; from x = 2 and a z between -2
    // and -0.7 it is more than 9 m.
    EXPECT_GT(agent.RemainingDistance(), remaining) << "the agent was pushed away from its goal";
    EXPECT_TRUE(WalkUntilArrived({&agent}, 10.0f));
}

TEST_F(NavAgentTest, WarpPlacesTheAgentAndEndsTheWalk) {
    Ground();
    Wall();
    NavAgent& agent = Agent({0.0f, 0.0f, -5.0f});
    Build();
    ASSERT_TRUE(agent.SetDestination({0.0f, 0.0f, 5.0f}));
    // Gets the agent moving, so that the warp has a velocity and a path to clear.
    RunFrames(20);

    EXPECT_TRUE(agent.Warp({3.0f, 0.0f, 4.0f}));
    EXPECT_NEAR(FlatDistance(PositionOf(agent), {3.0f, 0.0f, 4.0f}), 0.0f, 1e-4f);
    EXPECT_NEAR(PositionOf(agent).y, GroundTop, 0.02f);
    EXPECT_FALSE(agent.HasPath());
    EXPECT_EQ(agent.Velocity(), glm::vec3(0.0f));
    // Further frames would reveal a crowd that still held the old position or target and pulled
    // the agent back.
    RunFrames(10);
    EXPECT_NEAR(FlatDistance(PositionOf(agent), {3.0f, 0.0f, 4.0f}), 0.0f, 1e-4f) << "it stands where it was put";

    // Into the wall: snapped out of it.
    EXPECT_TRUE(agent.Warp({3.0f, 0.0f, 0.2f}));
    EXPECT_FALSE(InsideWall(PositionOf(agent)));

    // A refused warp must leave everything as it was, so the position is compared exactly and the
    // agent has to remain on the mesh.
    const glm::vec3 before = PositionOf(agent);
    EXPECT_FALSE(agent.Warp({40.0f, 0.0f, 40.0f}));
    EXPECT_EQ(PositionOf(agent), before);
    EXPECT_TRUE(agent.IsOnNavMesh());
}

struct ArrivalCase {
    const char* name;
    float stoppingDistance;
};

class ArrivalTest : public NavAgentTest, public ::testing::WithParamInterface<ArrivalCase> {};

TEST_P(ArrivalTest, StopsWithinTheStoppingDistanceAndStaysThere) {
    Ground();
    NavAgent& agent = Agent({0.0f, 0.0f, -8.0f});
    agent.SetStoppingDistance(GetParam().stoppingDistance);
    Build();
    const glm::vec3 goal{0.0f, 0.0f, 6.0f};
    ASSERT_TRUE(agent.SetDestination(goal));
    ASSERT_TRUE(WalkUntilArrived({&agent}, 8.0f));
    // The larger of the two distances decides: a setting of 2 gives a reach of 2, while a setting
    // of 0 falls back to ArrivalEpsilon.
    const float reach = std::max(GetParam().stoppingDistance, NavAgent::ArrivalEpsilon);
    const glm::vec3 stopped = PositionOf(agent);
    EXPECT_LE(FlatDistance(stopped, goal), reach + 1e-3f);
    // Position advances in whole frames, so the agent may be up to one frame's walk inside the
    // reach when it stops; the extra 0.1 is slack.
    EXPECT_GE(FlatDistance(stopped, goal), reach - agent.Speed() * FrameTime() - 0.1f) << "not walked past the reach";
    EXPECT_EQ(agent.Velocity(), glm::vec3(0.0f));
    EXPECT_FALSE(agent.HasPath());
    EXPECT_TRUE(agent.Arrived());
    RunSeconds(1.0f);
    EXPECT_EQ(PositionOf(agent), stopped) << "the crowd does not creep on after arrival";
}

INSTANTIATE_TEST_SUITE_P(Distances, ArrivalTest,
                         ::testing::Values(ArrivalCase{"Zero", 0.0f}, ArrivalCase{"TwoMetres", 2.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// What a walker's "stop here" does: the destination is the agent's own position.
TEST_F(NavAgentTest, ADestinationWhereItStandsIsReachedAtOnce) {
    Ground();
    NavAgent& agent = Agent({0.0f, 0.0f, -8.0f});
    Build();
    ASSERT_TRUE(agent.SetDestination({0.0f, 0.0f, 8.0f}));
    RunSeconds(1.0f);
    // Guards the test's premise: an agent that was not moving would pass the zero velocity check
    // below without proving anything.
    ASSERT_GT(glm::length(agent.Velocity()), 1.0f);
    ASSERT_TRUE(agent.SetDestination(PositionOf(agent)));
    // No frame runs between the call and these checks, so SetDestination itself has to recognise
    // the arrival and drop the velocity.
    EXPECT_TRUE(agent.Arrived());
    EXPECT_EQ(agent.Velocity(), glm::vec3(0.0f));
    EXPECT_EQ(agent.RemainingDistance(), 0.0f);
    const glm::vec3 here = PositionOf(agent);
    RunFrames(10);
    EXPECT_EQ(PositionOf(agent), here);
}

TEST_F(NavAgentTest, AnUnreachableDestinationEndsAtTheNearestReachablePoint) {
    Ground({0.0f, 0.0f, 0.0f}, {10.0f, 0.1f, 10.0f});
    Ground({0.0f, 0.0f, 9.0f}, {10.0f, 0.1f, 6.0f}); // an island: 2 m of nothing between
    NavAgent& agent = Agent({0.0f, 0.0f, -3.0f});
    Build();
    // The target lies on walkable ground of its own, so it is accepted; it is the path that cannot
    // get there.
    ASSERT_TRUE(agent.SetDestination({0.0f, 0.0f, 10.0f}));
    ASSERT_TRUE(WalkUntilArrived({&agent}, 8.0f));
    // The near slab ends at z = 5, so the agent must halt before that. Passing 3 from a start at
    // -3 shows that it walked up to the gap instead of staying put.
    EXPECT_LT(PositionOf(agent).z, 5.0f);
    EXPECT_GT(PositionOf(agent).z, 3.0f);
}

TEST_F(NavAgentTest, ATransformWrittenByGameCodeIsTakenUpInTheNavigationStep) {
    Ground();
    NavAgent& agent = Agent({0.0f, 0.0f, -8.0f});
    Build();
    const glm::vec3 goal{0.0f, 0.0f, 8.0f};
    ASSERT_TRUE(agent.SetDestination(goal));
    RunFrames(30);

    agent.GetTransform().SetPosition({6.0f, 0.0f, 2.0f});
    RunFrames(1);
    // One frame's walk is allowed for, as the step that takes up the new position may also move
    // the agent on from it.
    EXPECT_LT(FlatDistance(PositionOf(agent), {6.0f, 0.0f, 2.0f}), agent.Speed() * FrameTime() + 1e-3f)
        << "it carries on from where it was put, not from where the crowd had it";
    EXPECT_NEAR(PositionOf(agent).y, GroundTop, 0.02f);
    EXPECT_TRUE(agent.HasPath());
    // With no wall on this ground the path is straight: from (6, 2) to (0, 8) it is about 8.5 m.
    EXPECT_NEAR(agent.RemainingDistance(), FlatDistance(PositionOf(agent), goal), 0.05f);
    EXPECT_TRUE(WalkUntilArrived({&agent}, 8.0f));

    // A rotation alone is not a teleport.
    const glm::vec3 here = PositionOf(agent);
    agent.GetTransform().SetRotation(EulerDegrees({0.0f, 90.0f, 0.0f}));
    RunFrames(1);
    EXPECT_EQ(PositionOf(agent), here);
    // The agent has arrived and stands still, so there is no velocity to turn it away from the
    // rotation it was given.
    EXPECT_TRUE(Approximately(agent.GetTransform().Rotation(), EulerDegrees({0.0f, 90.0f, 0.0f})));
}

TEST_F(NavAgentTest, ATeleportOffTheMeshLeavesTheCrowdUntilMovedBack) {
    Ground();
    NavAgent& agent = Agent({0.0f, 0.0f, -8.0f});
    Build();
    agent.GetTransform().SetPosition({50.0f, 0.0f, 0.0f});
    RunFrames(1);
    EXPECT_FALSE(agent.IsOnNavMesh());
    // The transform keeps what game code wrote; the agent is not dragged back to the nearest
    // ground.
    EXPECT_EQ(PositionOf(agent), glm::vec3(50.0f, 0.0f, 0.0f));
    EXPECT_EQ(Nav().Crowd()->Count(), 0);
    agent.GetTransform().SetPosition({1.0f, 0.0f, 1.0f});
    // One frame lets the navigation step see the new position. The agent then has to take
    // destinations again without having been disabled and enabled.
    RunFrames(1);
    EXPECT_TRUE(agent.IsOnNavMesh());
    EXPECT_TRUE(agent.SetDestination({1.0f, 0.0f, 5.0f}));
}

TEST_F(NavAgentTest, TurnsTowardsItsVelocityAtItsAngularSpeed) {
    Ground();
    NavAgent& agent = Agent({0.0f, 0.0f, 8.0f}); // facing +z, walking to -z
    Build();
    ASSERT_TRUE(agent.SetDestination({0.0f, 0.0f, -8.0f}));
    RunFrames(1);
    // The agent starts unrotated, so its angle from the identity is exactly what it has turned so
    // far.
    const float turned = Angle(IdentityRotation, agent.GetTransform().Rotation());
    EXPECT_GT(turned, 0.0f);
    EXPECT_LE(turned, agent.AngularSpeed() * FrameTime() + 1e-3f);
    // Facing the other way is a half turn, which takes 180 / speed seconds: at 120 degrees a
    // second, for example, 1.5 s. The 0.1 covers frame rounding.
    RunSeconds(180.0f / agent.AngularSpeed() + 0.1f);
    // Arrival would zero the velocity and leave the comparison below without a direction to
    // measure against.
    ASSERT_TRUE(agent.HasPath());
    EXPECT_LT(Angle(agent.GetTransform().Forward(), agent.Velocity()), 2.0f);
}

TEST_F(NavAgentTest, AStoppedAgentHaltsAtOnceAndKeepsItsPath) {
    Ground();
    NavAgent& agent = Agent({0.0f, 0.0f, -8.0f});
    Build();
    ASSERT_TRUE(agent.SetDestination({0.0f, 0.0f, 8.0f}));
    RunSeconds(1.0f);
    agent.SetStopped(true);
    // Read before any frame runs: stopping cuts the velocity inside the call instead of braking
    // over time.
    EXPECT_EQ(agent.Velocity(), glm::vec3(0.0f));
    const glm::vec3 here = PositionOf(agent);
    const float remaining = agent.RemainingDistance();
    RunSeconds(1.0f);
    EXPECT_EQ(PositionOf(agent), here);
    EXPECT_TRUE(agent.HasPath());
    EXPECT_FLOAT_EQ(agent.RemainingDistance(), remaining);
    // No new SetDestination follows, so the walk can finish only if the old path survived the
    // stop.
    agent.SetStopped(false);
    EXPECT_TRUE(WalkUntilArrived({&agent}, 8.0f));
}

TEST_F(NavAgentTest, SpeedChangesTakeEffectWhileWalking) {
    Ground();
    NavAgent& agent = Agent({0.0f, 0.0f, -8.0f});
    Build();
    ASSERT_TRUE(agent.SetDestination({0.0f, 0.0f, 8.0f}));
    RunSeconds(1.0f);
    // The speed was never set here, so 3.5 is the agent's default. Two seconds at no more than
    // that cover at most 7 of the 16 m, which keeps arrival from disturbing either reading.
    EXPECT_NEAR(glm::length(agent.Velocity()), 3.5f, 0.05f);
    agent.SetSpeed(1.5f);
    RunSeconds(1.0f);
    EXPECT_NEAR(glm::length(agent.Velocity()), 1.5f, 0.05f);
}

TEST_F(NavAgentTest, DisablingLeavesTheCrowdAndEnablingRejoinsOnTheMesh) {
    Ground();
    NavAgent& agent = Agent({0.0f, 0.0f, -8.0f});
    Build();
    ASSERT_TRUE(agent.SetDestination({0.0f, 0.0f, 8.0f}));
    RunFrames(30);

    agent.SetEnabled(false);
    EXPECT_FALSE(agent.IsOnNavMesh());
    EXPECT_FALSE(agent.HasPath());
    EXPECT_EQ(Nav().Crowd()->Count(), 0);
    // A disabled agent has no place in the crowd, so even a target that was accepted before is
    // refused.
    EXPECT_FALSE(agent.SetDestination({0.0f, 0.0f, 8.0f}));

    // Moved while disabled, to a point just off the mesh.
    agent.GetTransform().SetPosition({4.0f, 1.0f, 10.6f});
    RunFrames(5);
    EXPECT_EQ(PositionOf(agent), glm::vec3(4.0f, 1.0f, 10.6f)) << "a disabled agent is left alone";

    agent.SetEnabled(true);
    // Rejoining happens inside SetEnabled, with no frame in between, and the transform is snapped
    // at once: from 0.6 past the edge and 1 m up, back onto the ground.
    EXPECT_TRUE(agent.IsOnNavMesh());
    EXPECT_EQ(Nav().Crowd()->Count(), 1);
    EXPECT_LE(PositionOf(agent).z, 10.0f);
    EXPECT_NEAR(PositionOf(agent).x, 4.0f, 0.05f);
    EXPECT_NEAR(PositionOf(agent).y, GroundTop, 0.02f);
    EXPECT_FALSE(agent.HasPath()) << "the old walk is forgotten";

    // Deactivating the owner must have the same effect as disabling the agent itself, in both
    // directions.
    agent.Owner().SetActive(false);
    EXPECT_FALSE(agent.IsOnNavMesh());
    agent.Owner().SetActive(true);
    EXPECT_TRUE(agent.IsOnNavMesh());
}

// Slots are handed on: an agent that rejoins may get another's old slot, and
// nothing of the previous holder sticks to it.
TEST_F(NavAgentTest, ReusedSlotsCarryNothingOver) {
    Ground();
    NavAgent& first = Agent({-5.0f, 0.0f, -5.0f}, "first");
    NavAgent& second = Agent({5.0f, 0.0f, -5.0f}, "second");
    Build();
    ASSERT_TRUE(first.SetDestination({-5.0f, 0.0f, 5.0f}));
    // Gives the first agent a path and some velocity, so that its slot holds something that could
    // leak to the next holder.
    RunFrames(10);
    const int firstSlot = first.CrowdSlot();
    first.SetEnabled(false);

    // Added after Build, this agent joins the crowd on creation and takes the slot just freed.
    NavAgent& third = Agent({0.0f, 0.0f, -8.0f}, "third");
    EXPECT_EQ(third.CrowdSlot(), firstSlot);
    EXPECT_FALSE(third.HasPath());
    EXPECT_EQ(third.Velocity(), glm::vec3(0.0f));
    first.SetEnabled(true);
    // The third agent still holds the old slot, so the first must accept a different one; code
    // must not keep a slot number across a disable.
    EXPECT_NE(first.CrowdSlot(), third.CrowdSlot());

    ASSERT_TRUE(first.SetDestination({-5.0f, 0.0f, 8.0f}));
    ASSERT_TRUE(second.SetDestination({5.0f, 0.0f, 8.0f}));
    ASSERT_TRUE(third.SetDestination({0.0f, 0.0f, 3.0f}));
    // All three walk at once, in lanes 5 m apart, so a target filed under the wrong slot would
    // send an agent to another's goal.
    ASSERT_TRUE(WalkUntilArrived({&first, &second, &third}, 10.0f));
    EXPECT_LE(FlatDistance(PositionOf(first), {-5.0f, 0.0f, 8.0f}), NavAgent::ArrivalEpsilon);
    EXPECT_LE(FlatDistance(PositionOf(second), {5.0f, 0.0f, 8.0f}), NavAgent::ArrivalEpsilon);
    EXPECT_LE(FlatDistance(PositionOf(third), {0.0f, 0.0f, 3.0f}), NavAgent::ArrivalEpsilon);
}

} // namespace
} // namespace engine::testing
