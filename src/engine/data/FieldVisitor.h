#pragma once

#include "engine/data/FieldSlot.h"
#include "engine/data/ListSlot.h"
#include "engine/data/MethodSlot.h"
#include "engine/data/SlotFor.h"

#include <string_view>

namespace engine {

// What a component's Reflect walks: its authored fields and callable methods,
// base class first.
//
//     void Reflect(FieldVisitor& v) override {
//         ItemGiver::Reflect(v);
//         v.Field("_speed", _speed);
//         v.Method("OpenTab", &SwitchTabs::OpenTab);
//     }
//
// Each field reaches the visitor as a type-erased slot, so a visitor (loader,
// record reader and writer, scene browser) is a plain class that switches on the
// slot's kind. Reflect must visit the same fields in the same order every time:
// the loader remembers fields by their position in that walk.
class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    template <class T> void Field(std::string_view name, T& value) {
        SlotFor<T> slot(value);
        VisitField(name, slot);
    }

    // Wiring the scene must provide (a reference nothing works without): the
    // loader rejects a file that leaves it out or sets it to null.
    template <class T> void RequiredField(std::string_view name, T& value) {
        SlotFor<T> slot(value);
        VisitRequiredField(name, slot);
    }

    template <class C, class R, class... Params> void Method(std::string_view name, R (C::*method)(Params...)) {
        MethodSlotOf<C, R (C::*)(Params...), Params...> slot(method);
        VisitMethod(name, slot);
    }
    template <class C, class R, class... Params> void Method(std::string_view name, R (C::*method)(Params...) const) {
        MethodSlotOf<C, R (C::*)(Params...) const, Params...> slot(method);
        VisitMethod(name, slot);
    }

protected:
    virtual void VisitField(std::string_view name, FieldSlot& slot) = 0;
    // Only the loader's check tells a required field from any other.
    virtual void VisitRequiredField(std::string_view name, FieldSlot& slot) { VisitField(name, slot); }
    // Most visitors only care about fields.
    virtual void VisitMethod(std::string_view /*name*/, const MethodSlot& /*method*/) {}
};

} // namespace engine
