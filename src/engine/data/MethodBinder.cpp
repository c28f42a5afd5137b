#include "engine/data/MethodBinder.h"

#include "engine/core/Component.h"

namespace engine {

bool MethodBinder::Bind(Component& target, std::function<bool()>& call) {
    _target = &target;
    _found = false;
    _call = nullptr;
    target.Reflect(*this);
    call = std::move(_call);
    return _found;
}

void MethodBinder::VisitMethod(std::string_view name, const MethodSlot& method) {
    // The first listing wins: a derived class that lists a base method again changes nothing.
    if (_found || name != _method) {
        return;
    }
    _found = true;
    _takesArgument = method.TakesArgument();
    _call = method.Bind(*_target, _argument);
}

} // namespace engine
