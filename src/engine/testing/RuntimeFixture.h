#pragma once

#include "engine/input/ScriptedInput.h"
#include "engine/runtime/EngineRuntime.h"
#include "engine/testing/EngineFixture.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine::testing {

// An engine with everything a game has around it: every engine component
// registered, templates and scenes from the assets folder, the physics, input,
// pointer and navigation systems, and scripted input. Rebuilt on Restart.
class RuntimeFixture : public EngineFixture {
protected:
    void SetUp() override;

    EngineRuntime& Runtime() { return *_runtime; }
    ScriptedInput& Scripted() { return _runtime->Scripted(); }

    // Objects from scene text ({"objects": [...]}), woken before this returns;
    // a load error fails the test and answers an empty list.
    std::vector<SceneObject*> Load(std::string_view sceneText);

private:
    std::unique_ptr<EngineRuntime> _runtime;
};

} // namespace engine::testing
