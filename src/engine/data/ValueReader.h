#pragma once

#include "engine/core/LoadError.h"
#include "engine/data/BuildPlan.h"
#include "engine/data/JsonValue.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class FieldSlot;
class ListSlot;
class EnumSlot;
class ReferenceSlot;
class PlanValidator;
struct IdScope;

// Converts authored JSON values into planned values for the slot they will go
// into, checking each against the slot's kind. The first error is kept and
// every later read answers false.
class ValueReader {
public:
    ValueReader(PlanValidator& validator, const BuildPlan& plan, std::optional<LoadError>& error)
        : _validator(validator), _plan(plan), _error(error) {}

    bool Read(const JsonValue& json, FieldSlot& slot, const std::string& pointer, const IdScope& scope, PlanValue& out);

    bool Failed() const { return _error.has_value(); }
    // Records the error and answers false, so that callers can `return Fail(...)`.
    bool Fail(const std::string& pointer, std::string message);
    bool Expected(const std::string& pointer, std::string_view what, const JsonValue& got);
    bool FailInside(const std::string& pointer, const std::string& error);

    // "#id", "#id/Transform", "#id/Type", "#id/Type[1]" into its parts; false when malformed.
    struct ReferenceText {
        std::string_view id;
        std::string_view tail; // empty, "Transform" or a component type name
        int index = 0;
    };
    static bool ParseReference(std::string_view text, ReferenceText& parsed);

    // The index-th component of plan object `object` that is a `type`; -1 when there is none.
    int FindComponent(int object, std::string_view type, int index, const std::string& pointer,
                      const std::string& reference);

private:
    bool ReadNumbers(const JsonValue& json, int count, const std::string& pointer, float* numbers);
    bool ReadTemplate(const JsonValue& json, const std::string& pointer, PlanValue& out);
    bool ReadEnum(const JsonValue& json, EnumSlot& slot, const std::string& pointer, PlanValue& out);
    bool ReadReference(const JsonValue& json, ReferenceSlot& slot, const std::string& pointer, const IdScope& scope,
                       PlanValue& out);
    bool ReadList(const JsonValue& json, ListSlot& slot, const std::string& pointer, const IdScope& scope,
                  PlanValue& out);
    bool ReadRecord(const JsonValue& json, FieldSlot& slot, const std::string& pointer, const IdScope& scope,
                    PlanValue& out);
    bool ReadCall(const JsonValue& json, const std::string& pointer, const IdScope& scope, PlanCall& out);
    bool ReadCalls(const JsonValue& json, const std::string& pointer, const IdScope& scope, PlanValue& out);

    PlanValidator& _validator;
    const BuildPlan& _plan;
    std::optional<LoadError>& _error;
};

// A JSON pointer one step further down: "/objects" + "0", "/x" + "_speed".
std::string PointerTo(const std::string& pointer, std::string_view key);
std::string PointerTo(const std::string& pointer, std::size_t index);

} // namespace engine
