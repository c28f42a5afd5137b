#pragma once

#include "engine/data/FieldVisitor.h"

#include <functional>
#include <string_view>

namespace engine {

class Component;

// Finds a callable method of a component by name (through its Reflect) and binds it.
class MethodBinder final : public FieldVisitor {
public:
    MethodBinder(std::string_view method, ArgumentSource& argument) : _method(method), _argument(argument) {}

    // Reflects `target`; true when it lists the method. `call` is then the bound
    // call, or empty when the argument did not fit.
    bool Bind(Component& target, std::function<bool()>& call);
    bool TakesArgument() const { return _takesArgument; }

protected:
    void VisitField(std::string_view /*name*/, FieldSlot& /*slot*/) override {}
    void VisitMethod(std::string_view name, const MethodSlot& method) override;

private:
    std::string_view _method;
    ArgumentSource& _argument;
    Component* _target = nullptr;
    bool _found = false;
    bool _takesArgument = false;
    std::function<bool()> _call;
};

} // namespace engine
