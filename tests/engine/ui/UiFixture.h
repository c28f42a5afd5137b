#pragma once

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/UiRect.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine::testing {

// An engine with scripted input and pointer routing, and helpers that build
// screen-space UI. The world behind the UI is a fake ray target that answers
// whatever object the test puts there.
class UiFixture : public EngineFixture {
protected:
    struct RayQuery {
        Vector3 origin;
        Vector3 direction;
        float maxDistance;
        std::uint32_t mask;
    };

    void SetUp() override {
        EngineFixture::SetUp();
        OnEngineStarted([this](Engine& engine) {
            auto input = std::make_unique<InputSystem>(engine.Clock());
            script = &input->AddSource<ScriptedInput>(&engine.Clock());
            engine.AddSystem(std::move(input));
            auto routing = std::make_unique<PointerRouter>();
            router = routing.get();
            PointerRayTarget target;
            target.raycast = [this](const Vector3& origin, const Vector3& direction, float maxDistance,
                                    std::uint32_t mask) {
                rayQueries.push_back({origin, direction, maxDistance, mask});
                return worldHit;
            };
            routing->SetRayTarget(std::move(target));
            engine.AddSystem(std::move(routing));
        });
    }

    // At the origin looking along +z, marked main.
    Camera& MakeMainCamera() {
        Camera& camera = Create("camera").Add<Camera>();
        camera.SetMain(true);
        return camera;
    }

    Canvas& MakeCanvas(int sortOrder = 0, bool screenSpace = true) {
        Canvas& canvas = Create("canvas").Add<Canvas>();
        canvas.SetSortOrder(sortOrder);
        canvas.SetScreenSpace(screenSpace);
        return canvas;
    }

    // A rectangle centred on `position` with an Image; `hit` is its pointer-hit flag.
    SceneObject& MakePanel(SceneObject& parent, Vector2 position, Vector2 size, bool hit = true) {
        SceneObject& panel = Create("panel", &parent);
        panel.GetTransform().SetLocalPosition({position, 0.0f});
        panel.Add<UiRect>().SetSize(size);
        panel.Add<Image>().SetRaycastTarget(hit);
        return panel;
    }

    // A press at `point` on the next frame and a release at `releasePoint` on the one after.
    void Tap(Vector2 point, Vector2 releasePoint) {
        script->PressPointer(point.x, point.y);
        RunFrames(1);
        script->MovePointer(releasePoint.x, releasePoint.y);
        script->ReleasePointer();
        RunFrames(1);
    }
    void Tap(Vector2 point) { Tap(point, point); }

    ScriptedInput* script = nullptr;
    PointerRouter* router = nullptr;
    SceneObject* worldHit = nullptr;
    std::vector<RayQuery> rayQueries;
};

} // namespace engine::testing
