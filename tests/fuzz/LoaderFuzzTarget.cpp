// Scene and template text from the fuzzer through the loader's three stages:
// parse, validate against the game's real components and templates, and build
// the scene held (as a scene load does before it wakes anything). Whatever the
// text, the loader answers with one error line or with objects; it never
// crashes, never reaches an assertion and never writes two lines for one error.

#include "boot/GameModule.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/data/BuildPlan.h"
#include "engine/data/JsonDocument.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/TemplateCatalogue.h"
#include "engine/runtime/EngineRuntime.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace {

// One engine for the whole run: templates are parsed once and cached, as in the game.
struct LoaderRig {
    engine::Engine engine;
    engine::EngineRuntime runtime{engine, NESTWILD_ASSETS_DIR};

    LoaderRig() {
        engine::Log::SetConsoleOutput(false);
        nestwild::boot::RegisterGameComponents(runtime.Registry());
        if (runtime.LoadProjectSettings()) {
            __builtin_trap();
        }
    }
};

void ExpectOneLine(const std::optional<engine::LoadError>& error) {
    if (error && error->Text().find('\n') != std::string::npos) {
        __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Never destroyed: the engine's own statics may already be gone at exit.
    static LoaderRig& rig = *new LoaderRig();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    {
        engine::Scene scene("Fuzz");
        ExpectOneLine(rig.runtime.Scenes().BuildTextHeld("scenes/Fuzz.json", text, scene));
    }
    engine::JsonDocument document;
    if (!engine::JsonDocument::Parse("templates/Fuzz.json", text, document)) {
        engine::BuildPlan plan;
        ExpectOneLine(rig.runtime.Templates().Validator().ValidateTemplate(document, plan));
    }
    return 0;
}
