#include "engine/core/HookGuard.h"

#include "engine/base/Log.h"

namespace engine {

void ReportHookFailure(const Component& component, const char* hook, const std::exception& error) {
    Log::EngineError(component.TypeName() + "." + hook + ": " + error.what());
}

} // namespace engine
