#pragma once

#include "support/GameFixture.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace game::testing {

// A 20 m square of ground around the origin (its top at y = 0.05), an optional
// 12 m wall across its middle (x from -6 to 6, z from -0.5 to 0.5) and one walker
// with a navigation agent and the components a test names. The mesh is built
// from them as a scene activation would.
class WalkingFixture : public GameFixture {
protected:
    static constexpr float GroundTop = 0.05f;

    // `agent` and `components` are JSON members and entries spliced into the
    // walker (id "walker"): `"speed": 4` and `{"type": "AgentMover"}`, say.
    engine::SceneObject* LoadWalker(const std::string& position, const std::string& agent,
                                    const std::string& components, bool wall = false) {
        const std::string wallObject =
            wall
                ? R"({"name": "Wall", "position": [0, 0.5, 0], "components": [{"type": "NavObstacle", "size": [12, 1, 1]}]},)"
                : "";
        auto roots = Load(R"({"objects": [
            {"name": "Ground", "components": [{"type": "NavGround", "size": [20, 0.1, 20]}]},)" +
                          wallObject + R"(
            {"name": "Walker", "id": "walker", "position": )" +
                          position + R"(, "components": [
                {"type": "NavAgent")" +
                          (agent.empty() ? "" : ", " + agent) + "}, " + components + R"(]}
        ]})");
        if (roots.empty()) {
            return nullptr;
        }
        GetEngine().FindSystem<engine::Navigation>()->Rebuild();
        engine::SceneObject* walker = roots.back();
        agentOf = walker->Get<engine::NavAgent>();
        return walker;
    }

    engine::Vector3 WalkerPosition() const { return agentOf->GetTransform().Position(); }

    static float FlatDistance(const engine::Vector3& a, const engine::Vector3& b) {
        return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
    }
    static bool InsideWall(const engine::Vector3& p) { return std::abs(p.x) < 6.0f && std::abs(p.z) < 0.5f; }

    engine::NavAgent* agentOf = nullptr;
};

} // namespace game::testing
