/*
 * Writes the values of a validated plan into live components. The Reflect walk calls VisitField
 * for each field, which finds the planned value by position and hands it to Apply; Apply recurses
 * through lists and records, resolves references against the built objects and binds authored
 * calls. Objects and their components must therefore exist, in plan order, before values are
 * applied. Mismatches are treated as programming errors and asserted, since validation has already
 * checked the plan.
 */
#include "engine/data/FieldApplier.h"

#include "engine/core/SceneObject.h"
#include "engine/data/AuthoredCalls.h"
#include "engine/data/MethodBinder.h"

#include <cassert>

namespace engine {

namespace {

class PlannedArgument final : public ArgumentSource {
public:
    PlannedArgument(const PlanCall& call, const std::vector<SceneObject*>& objects) : _call(call), _objects(objects) {}
    bool Fill(FieldSlot& argument) override {
        // An empty argument list means the call was authored without one, so the binder learns
        // that nothing was filled.
        if (_call.argument.empty()) {
            return false;
        }
        FieldApplier::Apply(_call.argument.front(), argument, _objects);
        return true;
    }

private:
    const PlanCall& _call;
    const std::vector<SceneObject*>& _objects;
};

AuthoredCall Bind(const PlanCall& call, const std::vector<SceneObject*>& objects) {
    auto* target = dynamic_cast<Component*>(FieldApplier::Resolve(call.target, objects));
    assert(target != nullptr && "validation resolved every call target to a component");
    // Lives only for this function, so the argument has to be filled while Bind runs and not when
    // the call is made.
    PlannedArgument argument(call, objects);
    MethodBinder binder(call.method, argument);
    std::function<bool()> bound;
    [[maybe_unused]] const bool found = binder.Bind(*target, bound);
    assert(found && bound && "validation found the method and checked its argument");
    return AuthoredCall(call.method, std::move(bound));
}

template <class T> void SetValue(FieldSlot& slot, const T& value) {
    T* field = slot.As<T>();
    assert(field != nullptr && "validation matched every value to its field's kind");
    *field = value;
}

} // namespace

Object* FieldApplier::Resolve(const PlanReference& reference, const std::vector<SceneObject*>& objects) {
    // Must come before the lookup: an empty reference holds object -1, which would turn into a
    // huge index and make at() throw.
    if (reference.kind == PlanReference::Kind::NONE) {
        return nullptr;
    }
    SceneObject* object = objects.at(static_cast<std::size_t>(reference.object));
    switch (reference.kind) {
    case PlanReference::Kind::OBJECT:
        return object;
    case PlanReference::Kind::TRANSFORM:
        return &object->GetTransform();
    case PlanReference::Kind::COMPONENT:
        // The component index counts in the order of the object's own list, so that list must
        // match the plan's. An index past its end throws.
        return object->Components().at(static_cast<std::size_t>(reference.component)).get();
    case PlanReference::Kind::NONE:
        break;
    }
    return nullptr;
}

void FieldApplier::Apply(const PlanValue& value, FieldSlot& slot, const std::vector<SceneObject*>& objects) {
    std::visit(
        [&](const auto& data) {
            using T = std::decay_t<decltype(data)>;
            if constexpr (std::is_same_v<T, PlanEnum>) {
                static_cast<EnumSlot&>(slot).SetIndex(data.index);
            } else if constexpr (std::is_same_v<T, PlanReference>) {
                // Set runs outside the assert because a build with NDEBUG drops the assert's whole
                // expression, and the reference would stay unset.
                [[maybe_unused]] const bool set = static_cast<ReferenceSlot&>(slot).Set(Resolve(data, objects));
                assert(set && "validation checked the reference's type");
            } else if constexpr (std::is_same_v<T, PlanList>) {
                auto& list = static_cast<ListSlot&>(slot);
                // Sized first so that each Element(i) below exists. The list ends up with exactly
                // the planned number of items.
                list.Resize(data.items.size());
                for (std::size_t i = 0; i < data.items.size(); ++i) {
                    Apply(data.items[i], list.Element(i), objects);
                }
            } else if constexpr (std::is_same_v<T, PlanRecord>) {
                // A record has its own walk, so it gets its own applier, whose ordinals start
                // again at 0.
                FieldApplier nested(data.fields, objects);
                static_cast<RecordSlot&>(slot).Reflect(nested);
            } else if constexpr (std::is_same_v<T, PlanCall>) {
                SetValue(slot, Bind(data, objects));
            } else if constexpr (std::is_same_v<T, PlanCalls>) {
                AuthoredCalls calls;
                for (const PlanCall& call : data.calls) {
                    calls.Add(Bind(call, objects));
                }
                SetValue(slot, calls);
            } else {
                // The remaining alternatives are stored as they are, so the slot's field must have
                // exactly the alternative's type.
                SetValue(slot, data);
            }
        },
        value.data);
}

void FieldApplier::VisitField(std::string_view name, FieldSlot& slot) {
    const int ordinal = _ordinal++;
    // Walk and plan advance side by side, which needs _fields sorted by ordinal. With planned
    // ordinals 1 and 3, visits 0 and 2 return here and keep their defaults, while visits 1 and 3
    // each consume one entry.
    if (_next >= _fields.size() || _fields[_next].ordinal != ordinal) {
        return;
    }
    const PlanField& field = _fields[_next++];
    // Plans remember fields by position; a Reflect that changed its walk would set the wrong member.
    assert(field.name == name && "Reflect visited its fields in another order than at validation");
    (void)name;
    Apply(field.value, slot, _objects);
}

} // namespace engine
