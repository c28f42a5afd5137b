#pragma once

#include "boot/GameBootstrapper.h"
#include "boot/LoadingCurtain.h"
#include "characters/Player.h"
#include "machines/Machine.h"
#include "machines/MachineActivator.h"
#include "services/AllServices.h"
#include "services/IGameVariables.h"
#include "support/GameFixture.h"

#include "engine/core/Engine.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/ScriptedInput.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Joystick.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>

namespace slice::testing {

using nestwild::machines::Machine;

// The real game: BootScene, then GameScene behind the loading curtain, started
// the way the application starts it, and played through the scripted pointer
// as a thumb on the joystick plays it. Frames of 1/64 s keep the zones' timers
// in whole frames.
class SliceScene : public game::testing::GameFixture {
protected:
    static constexpr float Frame = 1.0f / 64.0f;
    // Where the thumb goes down: low on the screen, clear of every UI element.
    static constexpr float ThumbX = 540.0f;
    static constexpr float ThumbY = 480.0f;

    void SetUp() override {
        GameFixture::SetUp();
        SetFrameTime(Frame);
    }

    // Boots and plays on until the game scene is up and the curtain is gone.
    void Boot() {
        engine::SceneManager& scenes = GetEngine().Scenes();
        ASSERT_FALSE(scenes.LoadScene("BootScene")->Failed());
        scenes.ActivatePending();
        ASSERT_NE(engine::FindFirst<nestwild::boot::GameBootstrapper>(GetEngine()), nullptr);
        ASSERT_TRUE(RunUntil([&] { return scenes.ActiveSceneName() == "GameScene" && !CurtainShown(); }, 5.0f))
            << "the game scene did not come up";
        hero = engine::FindFirst<nestwild::characters::Player>(GetEngine());
        ASSERT_NE(hero, nullptr);
    }

    bool CurtainShown() {
        const nestwild::boot::LoadingCurtain* curtain = engine::FindFirst<nestwild::boot::LoadingCurtain>(GetEngine());
        return curtain != nullptr && curtain->Owner().ActiveInTree();
    }

    // Runs frames until `done` holds after a frame; false when `seconds` pass first.
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        const int frames = static_cast<int>(std::ceil(seconds / Frame));
        for (int frame = 0; frame < frames; ++frame) {
            RunFrames(1);
            if (done()) {
                return true;
            }
        }
        return false;
    }

    int Coins() {
        return nestwild::services::AllServices::Of(GetEngine())
            .Single<nestwild::services::IGameVariables>()
            ->CoinsCount();
    }

    engine::Vector3 HeroPosition() const { return hero->GetTransform().Position(); }

    nestwild::machines::Machine& MachineNamed(const std::string& name) {
        for (nestwild::machines::Machine* machine : engine::FindAll<nestwild::machines::Machine>(GetEngine())) {
            if (machine->Owner().Name() == name) {
                return *machine;
            }
        }
        throw std::runtime_error("the game scene has no machine " + name);
    }

    // The purchase zone of a machine, shown or not.
    static nestwild::machines::MachineActivator& ZoneOf(const nestwild::machines::Machine& machine) {
        nestwild::machines::MachineActivator* zone =
            machine.Owner().GetInChildren<nestwild::machines::MachineActivator>(true);
        if (zone == nullptr) {
            throw std::runtime_error(machine.Owner().Name() + " has no purchase zone");
        }
        return *zone;
    }

    // A form is shown when its holder and its body are both on.
    static bool FormShown(const nestwild::machines::Machine& machine, int index) {
        const engine::SceneObject& holder = machine.Owner().Child(index);
        return holder.ActiveSelf() && holder.Child(0).ActiveSelf();
    }
    static bool OpenFormShown(const nestwild::machines::Machine& machine) { return FormShown(machine, 0); }
    static bool BuiltFormShown(const nestwild::machines::Machine& machine) { return FormShown(machine, 1); }

    // The thumb goes down and, from the next frame on, holds the stick towards
    // `target` (as the camera shows the ground) until the hero stands within
    // `radius` of it; then the thumb is lifted. False when `seconds` pass first.
    bool WalkTo(const engine::Vector3& target, float radius, float seconds = 10.0f) {
        Scripted().PressPointer(ThumbX, ThumbY);
        RunFrames(1);
        const bool arrived = RunUntil(
            [&] {
                const engine::Vector3 position = HeroPosition();
                const engine::Vector3 offset{target.x - position.x, 0.0f, target.z - position.z};
                if (std::hypot(offset.x, offset.z) <= radius) {
                    return true;
                }
                const engine::Vector2 stick = StickFor(offset) * engine::Joystick::Enabled().front()->HandleRange();
                Scripted().MovePointer(ThumbX + stick.x, ThumbY + stick.y);
                return false;
            },
            seconds);
        Scripted().ReleasePointer();
        RunFrames(1);
        return arrived;
    }

    // The stick deflection of length 1 that walks along `direction` on the
    // ground: the stick's right is the camera's right, its up the camera's forward.
    static engine::Vector2 StickFor(const engine::Vector3& direction) {
        const engine::Transform& camera = engine::Camera::Main()->GetTransform();
        const engine::Vector3 right = camera.TransformDirection(engine::Axis::Right);
        const engine::Vector3 forward = camera.TransformDirection(engine::Axis::Forward);
        const float determinant = right.x * forward.z - forward.x * right.z;
        const engine::Vector2 stick{(direction.x * forward.z - forward.x * direction.z) / determinant,
                                    (right.x * direction.z - direction.x * right.z) / determinant};
        return stick / std::hypot(stick.x, stick.y);
    }

    nestwild::characters::Player* hero = nullptr;
};

} // namespace slice::testing
