/*
 * Checks that ground and obstacle markers become a walkable mesh, and that agents join it, walk on
 * it and leave it. Most tests place markers, call Build(), then either probe the mesh through
 * Nearest() with a search box or send an agent off and look at its path. One test adds a wall
 * after the build and calls Rebuild() itself to bring it in. The last fixture leaves the
 * Navigation system out, to pin what an agent does without one.
 */
#include "NavigationFixture.h"

#include "engine/core/Objects.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/navigation/NavCrowd.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavigationComponents.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>

namespace engine::testing {
namespace {

using ::testing::ContainsRegex;
using ::testing::ElementsAre;

class NavigationTest : public NavigationFixture {};

TEST_F(NavigationTest, SceneActivationBuildsOneMeshAndSaysSo) {
    Ground();
    EXPECT_FALSE(Nav().HasNavMesh());
    Build();
    ASSERT_TRUE(Nav().HasNavMesh());
    EXPECT_GT(Nav().PolygonCount(), 0);
    EXPECT_THAT(EngineLines(), ElementsAre(ContainsRegex("^Navmesh built: cell size 0\\.30, [0-9]+ polygons, "
                                                         "[0-9]+\\.[0-9] ms$")));
    // Ties the logged number to the mesh itself; the pattern above would accept a wrong count.
    EXPECT_THAT(EngineLines().back(), ContainsRegex(" " + std::to_string(Nav().PolygonCount()) + " polygons"));
}

TEST_F(NavigationTest, NoGroundMeansNoMeshAndNoLine) {
    Obstacle({0.0f, 0.5f, 0.0f}, {1.0f, 1.0f, 1.0f});
    Build();
    EXPECT_FALSE(Nav().HasNavMesh());
    EXPECT_TRUE(EngineLines().empty());
}

TEST_F(NavigationTest, TheSurfaceIsWhereTheGroundIsAuthored) {
    Ground({0.0f, 3.0f, 0.0f});
    Build();
    // The probe sits 0.45 m above the surface at y = 3.05, so the answer has to be pulled down
    // onto the mesh rather than echo the probe.
    const auto point = Nav().Mesh()->Nearest({2.0f, 3.5f, 2.0f}, {1.0f, 1.0f, 1.0f});
    ASSERT_TRUE(point.has_value());
    EXPECT_NEAR(point->position.y, 3.0f + GroundTop, 0.02f);
}

// Every marker counts, inactive ones and those kept alive across loads included.
TEST_F(NavigationTest, InactiveAndPersistentMarkersShapeTheMesh) {
    SceneObject& ground = Ground();
    KeepAlive(ground);
    SceneObject& wall = Wall();
    wall.SetActive(false);
    NavAgent& agent = Agent({0.0f, 0.0f, -5.0f});
    Build();
    ASSERT_TRUE(agent.SetDestination({0.0f, 0.0f, 5.0f}));
    // Straight through is 10 m. Round a wall end at x = 6 is at least 2 * sqrt(6² + 4.5²) + 1 = 16
    // m, so 14 tells the two routes apart.
    EXPECT_GT(agent.RemainingDistance(), 14.0f) << "the inactive wall must be walked around";
}

TEST_F(NavigationTest, ObstacleFootprintIsCutWithTheAgentRadiusAround) {
    Ground();
    Wall();
    Build();
    // Nothing on or near the wall's top, nothing within the radius of its sides.
    for (const glm::vec3 probe : {glm::vec3{0.0f, 1.0f, 0.0f}, glm::vec3{3.0f, 0.0f, 0.0f}}) {
        // The box is only 0.1 wide in x and z, so it cannot reach the walkable ground beside the
        // wall, while its height of 2 covers both the wall's top and the ground below.
        const auto point = Nav().Mesh()->Nearest(probe, {0.1f, 2.0f, 0.1f});
        // The message reads the point only when the check fails, which is just when there is one.
        EXPECT_FALSE(point.has_value()) << point->position.x << " " << point->position.z;
    }
    // Same spot, but now reaching 3 m in z, past the wall's side. The nearest ground must keep the
    // half thickness of 0.5 plus the agent radius of 0.3 away.
    const auto beside = Nav().Mesh()->Nearest({3.0f, 0.0f, 0.0f}, {0.1f, 2.0f, 3.0f});
    ASSERT_TRUE(beside.has_value());
    EXPECT_GE(std::abs(beside->position.z), 0.5f + 0.3f);
}

// A rotated obstacle is cut along its own outline, not its bounding box.
TEST_F(NavigationTest, RotatedObstacleCutsItsOwnOutline) {
    Ground();
    SceneObject& block = Obstacle({0.0f, 0.5f, 0.0f}, {8.0f, 1.0f, 1.0f});
    block.GetTransform().SetRotation(glm::angleAxis(glm::radians(45.0f), glm::vec3{0.0f, 1.0f, 0.0f}));
    Build();
    // Turning +45 degrees about y swings the long axis from +x towards -z, so (2, -2) lies on it,
    // 2.83 m out of a half length of 4. The point (2, 2) is as far out but square to the axis,
    // well past the half width of 0.5. Both are inside the bounding box, which reaches (4 + 0.5) *
    // 0.707 = 3.18 m each way.
    EXPECT_FALSE(Nav().Mesh()->Nearest({2.0f, 0.0f, -2.0f}, {0.1f, 2.0f, 0.1f}).has_value());
    EXPECT_TRUE(Nav().Mesh()->Nearest({2.0f, 0.0f, 2.0f}, {0.1f, 2.0f, 0.1f}).has_value())
        << "the corner of the bounding box is walkable";
}

// Voxelised boxes are hollow: without the cut, the ground under a platform taller
// than an agent would count as walkable.
TEST_F(NavigationTest, GroundUnderAPlatformIsNotWalkableButItsTopIs) {
    Ground();
    // Centre 1.55 and height 3 put the underside at 0.05, right on the ground's top, and the
    // platform's top at 3.05.
    Ground({0.0f, 1.55f, 0.0f}, {4.0f, 3.0f, 4.0f});
    Build();
    const auto under = Nav().Mesh()->Nearest({0.0f, GroundTop, 0.0f}, {0.5f, 0.5f, 0.5f});
    EXPECT_FALSE(under.has_value()) << under->position.y;
    const auto top = Nav().Mesh()->Nearest({0.0f, 3.1f, 0.0f}, {0.5f, 0.5f, 0.5f});
    ASSERT_TRUE(top.has_value());
    EXPECT_NEAR(top->position.y, 3.05f, 0.2f);
    // The platform ends at x = 2, so the ground at x = 4 must have survived the cut.
    EXPECT_TRUE(Nav().Mesh()->Nearest({4.0f, GroundTop, 0.0f}, {0.1f, 0.5f, 0.1f}).has_value());
}

TEST_F(NavigationTest, AnAgentEnabledBeforeTheMeshJoinsWhenItIsBuilt) {
    Ground();
    NavAgent& agent = Agent({3.0f, 0.0f, 4.0f});
    EXPECT_FALSE(agent.IsOnNavMesh());
    EXPECT_FALSE(agent.SetDestination({0.0f, 0.0f, 0.0f}));
    // Frames pass with the agent enabled but no mesh to stand on; it must still join afterwards.
    RunFrames(2);
    Build();
    EXPECT_TRUE(agent.IsOnNavMesh());
    // The agent was placed at y = 0 and is lifted onto the surface when it joins.
    EXPECT_NEAR(PositionOf(agent).y, GroundTop, 0.02f);
    EXPECT_TRUE(agent.SetDestination({0.0f, 0.0f, 0.0f}));
}

TEST_F(NavigationTest, RebuildKeepsAgentsWalkingToTheirDestinations) {
    Ground();
    NavAgent& agent = Agent({0.0f, 0.0f, -8.0f});
    Build();
    ASSERT_TRUE(agent.SetDestination({0.0f, 0.0f, 8.0f}));
    RunSeconds(0.5f);
    Wall();
    // Rebuilds directly, without another scene activation, while the agent is on its way.
    Nav().Rebuild();
    EXPECT_TRUE(agent.HasPath());
    EXPECT_GT(agent.RemainingDistance(), 14.0f) << "the new wall is in the way now";
    bool crossed = false;
    // The position is sampled after every frame, since arriving alone would not show that the
    // agent went round the wall.
    EXPECT_TRUE(WalkUntilArrived({&agent}, 15.0f, [&] { crossed = crossed || InsideWall(PositionOf(agent)); }));
    EXPECT_FALSE(crossed);
}

// Detour's crowd has a fixed size; running out of slots moves everyone into a
// bigger one, and they keep walking.
TEST_F(NavigationTest, AFullCrowdGrows) {
    settings.crowdCapacity = 2;
    // The system takes its settings when an engine starts, so the new capacity needs a restart
    // before anything is placed.
    Restart();
    Ground();
    Build();
    std::vector<NavAgent*> agents;
    for (int i = 0; i < 5; ++i) {
        // These agents come after Build() and so join at once. They start at x = -8, -4, 0, 4 and
        // 8 and walk parallel lanes 4 m apart; the third is the first that does not fit the
        // capacity of 2.
        NavAgent& agent = Agent({-8.0f + 4.0f * static_cast<float>(i), 0.0f, -8.0f});
        ASSERT_TRUE(agent.IsOnNavMesh()) << i;
        ASSERT_TRUE(agent.SetDestination({-8.0f + 4.0f * static_cast<float>(i), 0.0f, 8.0f}));
        agents.push_back(&agent);
    }
    EXPECT_GE(Nav().Crowd()->Capacity(), 5);
    EXPECT_EQ(Nav().Crowd()->Count(), 5);
    EXPECT_TRUE(WalkUntilArrived({agents[0], agents[1], agents[2], agents[3], agents[4]}, 10.0f));
}

TEST_F(NavigationTest, DestroyingAWalkingAgentTakesItOutOfTheCrowd) {
    Ground();
    NavAgent& agent = Agent({0.0f, 0.0f, -8.0f});
    Build();
    ASSERT_TRUE(agent.SetDestination({0.0f, 0.0f, 8.0f}));
    RunFrames(10);
    Destroy(agent.Owner());
    // Further frames run so that the crowd updates without the agent before both counts are read.
    RunFrames(10);
    EXPECT_EQ(Nav().AgentCount(), 0);
    EXPECT_EQ(Nav().Crowd()->Count(), 0);
}

TEST_F(NavigationTest, ComponentsAreRegisteredByName) {
    ComponentRegistry registry;
    RegisterNavigationComponents(registry);
    for (const char* name : {"NavGround", "NavObstacle", "NavAgent"}) {
        EXPECT_NE(registry.Create(name), nullptr) << name;
    }
}

// Derives from EngineFixture directly, so no Navigation system is added to the engine.
class NavAgentWithoutSystemTest : public EngineFixture {};

TEST_F(NavAgentWithoutSystemTest, SaysItCannotWalk) {
    NavAgent& agent = Create("walker").Add<NavAgent>();
    EXPECT_THAT(TakeErrors(), ElementsAre("NavAgent on 'walker' has no Navigation system to walk in"));
    EXPECT_FALSE(agent.SetDestination({0.0f, 0.0f, 0.0f}));
    // A frame with the agent still enabled must also get by without the system.
    RunFrames(1);
}

} // namespace
} // namespace engine::testing
