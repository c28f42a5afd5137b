/*
 * Matches the fields of a component or record against one JSON entry while the Reflect walk visits
 * them. Converted values are kept with their walk position, and CheckUnknownFields, run after the
 * walk, compares the entry's keys with the names seen.
 */
#include "engine/data/EntryReader.h"

#include "engine/data/ValueReader.h"

#include <algorithm>

namespace engine {

void EntryReader::VisitField(std::string_view name, FieldSlot& slot) {
    // Counted before any early return, so a field missing from the entry still takes its position
    // and later ordinals stay right.
    const int ordinal = _ordinal++;
    _known.emplace_back(name);
    if (_values.Failed()) {
        return;
    }
    const std::optional<JsonValue> member = _entry.Find(name);
    if (!member) {
        return;
    }
    PlanValue value;
    if (_values.Read(*member, slot, PointerTo(_pointer, name), _scope, value)) {
        _fields.push_back(PlanField{ordinal, std::string(name), std::move(value)});
    }
}

bool EntryReader::CheckUnknownFields(const std::string& owner) {
    // An earlier failure is kept instead of being replaced by a second one.
    if (_values.Failed()) {
        return false;
    }
    for (const JsonValue::Member& member : _entry.Members()) {
        if (member.key == _skipKey) {
            continue;
        }
        if (std::find(_known.begin(), _known.end(), member.key) == _known.end()) {
            return _values.Fail(PointerTo(_pointer, member.key),
                                owner + " has no field '" + std::string(member.key) + "'");
        }
    }
    return true;
}

} // namespace engine
