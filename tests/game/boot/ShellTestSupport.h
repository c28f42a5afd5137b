#pragma once

#include "boot/IRoutineRunner.h"
#include "boot/LoadingCurtain.h"

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SceneSource.h"
#include "engine/core/Time.h"

#include <string>
#include <vector>

namespace game::testing {

// Every scene name builds: one empty root named after the scene. Lets a test
// drive scene loads without the real scene files.
class EmptyScenes final : public engine::SceneSource {
public:
    engine::Result<void, engine::LoadError> BuildHeld(const std::string& sceneName, engine::Scene& scene) override {
        scene.CreateRoot(sceneName + "Root", true);
        built.push_back(sceneName);
        return {};
    }

    std::vector<std::string> built;
};

// Runs the shell's routines, as the entry component does in the game.
class TestRoutineRunner final : public engine::Component, public nestwild::boot::IRoutineRunner {
public:
    engine::RoutineHandle StartRoutine(std::function<engine::Routine()> routine) override {
        return engine::Component::StartRoutine(std::move(routine));
    }
};

// The curtain as seen at the end of each frame.
struct CurtainFrame {
    double time;
    float alpha;
    bool active;
};

inline CurtainFrame Observe(const nestwild::boot::LoadingCurtain& curtain) {
    return {curtain.Time().SinceStart(), curtain.Curtain->Alpha(), curtain.Owner().ActiveSelf()};
}

// The frames in which the alpha went down, from a track of observations.
inline std::vector<CurtainFrame> Lowerings(const std::vector<CurtainFrame>& track, float startAlpha) {
    std::vector<CurtainFrame> lowerings;
    float previous = startAlpha;
    for (const CurtainFrame& frame : track) {
        if (frame.alpha < previous) {
            lowerings.push_back(frame);
        }
        previous = frame.alpha;
    }
    return lowerings;
}

constexpr const char* CurtainScene = R"({"objects": [{
    "name": "Curtain", "id": "curtain", "active": true,
    "components": [
        {"type": "Canvas"},
        {"type": "UiGroup", "alpha": 0.5},
        {"type": "LoadingCurtain", "Curtain": "#curtain/UiGroup"}
    ]}]})";

} // namespace game::testing
