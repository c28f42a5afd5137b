#pragma once

#include "characters/AgentMover.h"
#include "characters/PlayerMove.h"
#include "services/AllServices.h"
#include "services/GameVariables.h"
#include "services/SaveLoadService.h"
#include "support/GameFixture.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/events/Subscription.h"
#include "engine/math/Quaternion.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/ui/Joystick.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace hero::testing {

// A 40 m square of ground, the main camera, the on-screen stick, the hunting
// switch and a hero that stands at the origin. The hero's own components and the
// switch's initial state are the test's; the mesh is built as a scene activation
// builds it, and one frame runs. Every MoveEvent of the hero's PlayerMove is recorded.
class HeroScene : public game::testing::GameFixture {
protected:
    // The stick's handle range: a drag this long is a full push.
    static constexpr float FullPush = 150.0f;
    // Where the thumb goes down: the middle of the screen.
    static constexpr float ThumbX = 540.0f;
    static constexpr float ThumbY = 960.0f;

    void SetUp() override {
        GameFixture::SetUp();
        nestwild::services::AllServices& services = nestwild::services::AllServices::Of(GetEngine());
        services.RegisterSingle<nestwild::services::ISaveLoadService>(
            std::make_unique<nestwild::services::SaveLoadService>());
        services.RegisterSingle<nestwild::services::IGameVariables>(std::make_unique<nestwild::services::GameVariables>(
            *services.Single<nestwild::services::ISaveLoadService>()));
    }

    // `heroComponents` are the hero's component entries after its NavAgent
    // (speed 4, turning fast); `extraObjects` are further root objects.
    engine::SceneObject* LoadHero(const std::string& heroComponents, bool switchActive = true,
                                  const std::string& extraObjects = "") {
        const std::string text = R"({"objects": [
            {"name": "Ground", "components": [{"type": "NavGround", "size": [40, 0.1, 40]}]},
            {"name": "Main Camera", "id": "camera", "position": [0, 10, -10], "components": [
                {"type": "Camera", "main": true}]},
            {"name": "Stick", "id": "stick", "components": [{"type": "Joystick"}]},
            {"name": "HuntSwitch", "id": "switch", "components": [
                {"type": "StateChanger", "_reactType": "HUNT", "_isActive": )" +
                                 std::string(switchActive ? "true" : "false") + R"(}]},)" + extraObjects + R"(
            {"name": "Hero", "id": "hero", "components": [
                {"type": "NavAgent", "speed": 4, "angularSpeed": 3600}, )" +
                                 heroComponents + R"(]}
        ]})";
        const auto roots = Load(text);
        if (roots.empty()) {
            return nullptr;
        }
        GetEngine().FindSystem<engine::Navigation>()->Rebuild();
        for (engine::SceneObject* root : roots) {
            if (root->Name() == "Main Camera") {
                camera = &root->GetTransform();
            } else if (root->Name() == "Stick") {
                stick = root->Get<engine::Joystick>();
            }
        }
        engine::SceneObject* heroObject = roots.back();
        agent = heroObject->Get<engine::NavAgent>();
        mover = heroObject->Get<nestwild::characters::AgentMover>();
        playerMove = heroObject->Get<nestwild::characters::PlayerMove>();
        if (playerMove != nullptr) {
            recorded =
                playerMove->MoveEvent.Subscribe([this](engine::Vector3 direction) { moves.push_back(direction); });
        }
        // One frame: everything has started and the hero stands on the mesh.
        RunFrames(1);
        moves.clear();
        standing = HeroPosition();
        return heroObject;
    }

    // The standard hero: mover and joystick steering under the hunting switch.
    static std::string SteeredHero(const std::string& more = "") {
        return R"({"type": "AgentMover"},
                  {"type": "PlayerMove", "_agentMover": "#hero/AgentMover", "_stateChanger": "#switch/StateChanger"})" +
               (more.empty() ? "" : ", " + more);
    }

    void PointCamera(float pitch, float yaw) { camera->SetRotation(engine::EulerDegrees({pitch, yaw, 0.0f})); }

    // The thumb goes down mid-screen, and on the next frame moves by the offset
    // (in pixels, +y up) and stays there; both frames run.
    void Push(float dx, float dy) {
        Scripted().PressPointer(ThumbX, ThumbY);
        RunFrames(1);
        Scripted().MovePointer(ThumbX + dx, ThumbY + dy);
        RunFrames(1);
    }
    void Lift() {
        Scripted().ReleasePointer();
        RunFrames(1);
    }

    engine::Vector3 HeroPosition() const { return agent->GetTransform().Position(); }

    engine::Transform* camera = nullptr;
    engine::Joystick* stick = nullptr;
    engine::NavAgent* agent = nullptr;
    nestwild::characters::AgentMover* mover = nullptr;
    nestwild::characters::PlayerMove* playerMove = nullptr;
    std::vector<engine::Vector3> moves;
    // Where the hero stood once on the mesh.
    engine::Vector3 standing{0.0f};
    engine::Subscription recorded;
};

} // namespace hero::testing
