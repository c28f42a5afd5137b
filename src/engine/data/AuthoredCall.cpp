#include "engine/data/AuthoredCall.h"

#include "engine/base/Log.h"

namespace engine {

AuthoredCall::AuthoredCall(std::string method, std::function<bool()> call)
    : _method(std::move(method)), _call(std::move(call)) {}

bool AuthoredCall::Invoke() const {
    if (!_call) {
        return false;
    }
    if (!_call()) {
        // A click that silently does nothing is hard to track down: say which call lost its target.
        Log::EngineError("Authored call '" + _method + "' was not made: its target was destroyed");
        return false;
    }
    return true;
}

} // namespace engine
