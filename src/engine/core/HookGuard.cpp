/*
 * Turns an exception caught by RunHook into one engine error line, "type.hook: reason", with fixed
 * wording when it is no std::exception.
 */
#include "engine/core/HookGuard.h"

#include "engine/base/Log.h"

namespace engine {

void ReportHookFailure(const Component& component, const char* hook, const std::exception& error) {
    Log::EngineError(component.TypeName() + "." + hook + ": " + error.what());
}

void ReportHookFailure(const Component& component, const char* hook) {
    Log::EngineError(component.TypeName() + "." + hook + ": an exception of unknown type");
}

} // namespace engine
