// Scene and template text from the fuzzer through the loader's three stages:
// parse, validate against the game's real components, templates and scene rules
// (stored keys, prices), and build
// the scene held (as a scene load does before it wakes anything). Whatever the
// text, the loader answers with one error line or with objects; it never
// crashes, never reaches an assertion and never writes two lines for one error.

#include "boot/GameModule.h"

#include "engine/base/Log.h"
#include "engine/base/Result.h"
#include "engine/core/Engine.h"
#include "engine/core/LoadError.h"
#include "engine/core/Scene.h"
#include "engine/data/JsonDocument.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/TemplateCatalogue.h"
#include "engine/runtime/EngineRuntime.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

// One engine for the whole run: templates are parsed once and cached, as in the game.
struct LoaderRig {
    engine::Engine engine;
    engine::EngineRuntime runtime{engine, NESTWILD_ASSETS_DIR};

    LoaderRig() {
        engine::Log::SetConsoleOutput(false);
        nestwild::boot::RegisterGameComponents(runtime.Registry());
        nestwild::boot::InstallGameLoadChecks(runtime.Templates().Validator());
        if (!runtime.LoadProjectSettings()) {
            __builtin_trap();
        }
    }
};

template <class T> void ExpectOneLine(const engine::Result<T, engine::LoadError>& result) {
    if (!result && result.Error().Text().find('\n') != std::string::npos) {
        __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Never destroyed: the engine's own statics may already be gone at exit.
    static LoaderRig& rig = *new LoaderRig();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    {
        engine::Scene scene(rig.engine, "Fuzz");
        ExpectOneLine(rig.runtime.Scenes().BuildTextHeld("scenes/Fuzz.json", text, scene));
    }
    auto document = engine::JsonDocument::Parse("templates/Fuzz.json", text);
    if (document) {
        ExpectOneLine(rig.runtime.Templates().Validator().ValidateTemplate(*document));
    }
    return 0;
}
