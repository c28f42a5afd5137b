#pragma once

#include "engine/data/BuildPlan.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/JsonValue.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ValueReader;
struct IdScope;

// Reads the fields of one authored entry (a component entry or a nested record)
// through the Reflect walk of a default instance: each field the entry names is
// converted and remembered by its position in the walk.
class EntryReader final : public FieldVisitor {
public:
    // `skipKey` is a key of the entry that is not a field ("type" in a component entry).
    EntryReader(ValueReader& values, const JsonValue& entry, const std::string& pointer, const IdScope& scope,
                std::string_view skipKey = {})
        : _values(values), _entry(entry), _pointer(pointer), _scope(scope), _skipKey(skipKey) {}

    // After the walk: false (with the error recorded) when the entry names a
    // field that `owner` does not have.
    bool CheckUnknownFields(const std::string& owner);
    std::vector<PlanField>& Fields() { return _fields; }

protected:
    void VisitField(std::string_view name, FieldSlot& slot) override;

private:
    ValueReader& _values;
    const JsonValue& _entry;
    const std::string& _pointer;
    const IdScope& _scope;
    std::string_view _skipKey;
    int _ordinal = 0;
    std::vector<std::string> _known;
    std::vector<PlanField> _fields;
};

} // namespace engine
