#pragma once

#include "engine/core/Component.h"

#include <exception>

namespace engine {

void ReportHookFailure(const Component& component, const char* hook, const std::exception& error);
void ReportHookFailure(const Component& component, const char* hook);

// Runs one lifecycle or trigger hook. A DeadReference (or any other exception)
// escaping it ends that call only, with one error line naming the type and hook.
template <class Call> void RunHook(const Component& component, const char* hook, Call&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        ReportHookFailure(component, hook, error);
    } catch (...) {
        ReportHookFailure(component, hook);
    }
}

} // namespace engine
