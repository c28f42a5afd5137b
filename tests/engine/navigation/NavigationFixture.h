#pragma once

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavGround.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/Navigation.h"
#include "engine/testing/EngineFixture.h"

#include <glm/geometric.hpp>

#include <functional>
#include <memory>
#include <string>

namespace engine::testing {

// A square ground of 20 m around the origin (its top at y = 0.05) and helpers to
// put obstacles and agents on it. The mesh is built by Build(), as a scene
// activation would.
class NavigationFixture : public EngineFixture {
protected:
    static constexpr float GroundTop = 0.05f;

    void SetUp() override {
        EngineFixture::SetUp();
        OnEngineStarted([this](Engine& engine) { engine.AddSystem(std::make_unique<Navigation>(settings)); });
    }

    Navigation& Nav() { return *GetEngine().FindSystem<Navigation>(); }

    SceneObject& Ground(const glm::vec3& center = {0.0f, 0.0f, 0.0f}, const glm::vec3& size = {20.0f, 0.1f, 20.0f}) {
        SceneObject& object = Create("ground");
        object.GetTransform().SetPosition(center);
        object.Add<NavGround>().SetSize(size);
        return object;
    }

    SceneObject& Obstacle(const glm::vec3& center, const glm::vec3& size) {
        SceneObject& object = Create("obstacle");
        object.GetTransform().SetPosition(center);
        object.Add<NavObstacle>().SetSize(size);
        return object;
    }

    // A 12 m wall across the middle, from x = -6 to 6 and z = -0.5 to 0.5.
    SceneObject& Wall() { return Obstacle({0.0f, 0.5f, 0.0f}, {12.0f, 1.0f, 1.0f}); }
    static bool InsideWall(const glm::vec3& p) { return std::abs(p.x) < 6.0f && std::abs(p.z) < 0.5f; }

    NavAgent& Agent(const glm::vec3& position, const std::string& name = "agent") {
        SceneObject& object = Create(name);
        object.GetTransform().SetPosition(position);
        return object.Add<NavAgent>();
    }

    void Build() { GetEngine().NotifySceneActivated(GetEngine().Scenes().ActiveScene()); }

    static glm::vec3 PositionOf(const NavAgent& agent) { return agent.GetTransform().Position(); }
    static float FlatDistance(const glm::vec3& a, const glm::vec3& b) {
        return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
    }

    // Frames until every agent given has arrived, or `seconds` ran out; `eachFrame`
    // looks at the world after each one. True when all arrived.
    bool WalkUntilArrived(std::initializer_list<NavAgent*> agents, float seconds,
                          const std::function<void()>& eachFrame = {}) {
        const int frames = static_cast<int>(seconds / FrameTime());
        for (int frame = 0; frame < frames; ++frame) {
            RunFrames(1);
            if (eachFrame) {
                eachFrame();
            }
            bool all = true;
            for (NavAgent* agent : agents) {
                all = all && agent->Arrived();
            }
            if (all) {
                return true;
            }
        }
        return false;
    }

    NavigationSettings settings;
};

} // namespace engine::testing
