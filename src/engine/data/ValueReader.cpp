/*
 * Checks authored JSON against the slot it is meant for and turns it into plan values. Read picks
 * the conversion by the slot's kind, and lists, records and call arguments lead back to it for the
 * values inside them. Nothing live is touched: references and calls become object and component
 * indices into the plan, tested against the validator's prototypes, so the plan's objects and
 * their component lists must be in place before a reference is read. All conversions share one
 * error, and the first failure recorded, with its JSON pointer, is the one kept.
 */
#include "engine/data/ValueReader.h"

#include "engine/core/Component.h"
#include "engine/data/AssetPaths.h"
#include "engine/data/CurveJson.h"
#include "engine/data/EntryReader.h"
#include "engine/data/ErrorText.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/IdScope.h"
#include "engine/data/MethodBinder.h"
#include "engine/data/PlanValidator.h"
#include "engine/data/TemplateLookup.h"
#include "engine/math/Quaternion.h"

#include <charconv>
#include <limits>

namespace engine {

namespace {

// "Type[1]" for messages, "Type" when the index is 0.
std::string IndexedType(std::string_view type, int index) {
    std::string text(type);
    if (index > 0) {
        text += '[';
        text += std::to_string(index);
        text += ']';
    }
    return text;
}

// Reads an authored call's argument while the method is bound on a prototype:
// the binder hands over a slot of the parameter's type.
class AuthoredArgument final : public ArgumentSource {
public:
    // Only references are kept, so the JSON value, the pointer text and the scope must outlive
    // this object; in ReadCall all of them do.
    AuthoredArgument(ValueReader& values, const std::optional<JsonValue>& json, const std::string& pointer,
                     const IdScope& scope)
        : _values(values), _json(json), _pointer(pointer), _scope(scope) {}

    // False has two meanings here. Without an "arg" no error is recorded, and ReadCall settles the
    // matter later through TakesArgument; when the value does not fit the parameter, Read has
    // already recorded why.
    bool Fill(FieldSlot& argument) override {
        if (!_json) {
            return false;
        }
        // Read into a local first, so that Value() stays empty unless the whole argument was
        // converted.
        PlanValue value;
        if (!_values.Read(*_json, argument, _pointer, _scope, value)) {
            return false;
        }
        _value = std::move(value);
        return true;
    }
    std::optional<PlanValue>& Value() { return _value; }

private:
    ValueReader& _values;
    const std::optional<JsonValue>& _json;
    const std::string& _pointer;
    const IdScope& _scope;
    std::optional<PlanValue> _value;
};

} // namespace

// Escapes a key as JSON Pointer demands, one character at a time so that an inserted "~" is not
// escaped again: "a/b~c" is appended as "/a~1b~0c".
std::string PointerTo(const std::string& pointer, std::string_view key) {
    std::string next = pointer + "/";
    for (char c : key) {
        if (c == '~') {
            next += "~0";
        } else if (c == '/') {
            next += "~1";
        } else {
            next += c;
        }
    }
    return next;
}

std::string PointerTo(const std::string& pointer, std::size_t index) {
    return pointer + "/" + std::to_string(index);
}

// A later failure must not replace the first, which lies nearest the cause. Callers may therefore
// report freely while unwinding.
bool ValueReader::Fail(const std::string& pointer, std::string message) {
    if (!_error) {
        _error = LoadError{_plan.file, pointer, std::move(message)};
    }
    return false;
}

// A nested reader's "/1/time: message" carries its own place inside the value.
bool ValueReader::FailInside(const std::string& pointer, const std::string& error) {
    // Splits the nested text at its first ": ". With pointer "/fade" and error "/1/time: bad
    // value", the recorded place is "/fade/1/time" and the message "bad value". Text that does not
    // begin with "/" is about the value as a whole and keeps the outer pointer.
    const std::size_t colon = error.find(": ");
    if (!error.starts_with('/') || colon == std::string::npos) {
        return Fail(pointer, error);
    }
    return Fail(pointer + error.substr(0, colon), error.substr(colon + 2));
}

bool ValueReader::Expected(const std::string& pointer, std::string_view what, const JsonValue& got) {
    return Fail(pointer, "expected " + std::string(what) + ", got " + std::string(got.Describe()));
}

bool ValueReader::Read(const JsonValue& json, FieldSlot& slot, const std::string& pointer, const IdScope& scope,
                       PlanValue& out) {
    // Once an error stands, nothing more is converted and `out` is left alone.
    if (Failed()) {
        return false;
    }
    // Wide enough for the longest kind, a colour with four numbers; the shorter kinds use the
    // front of it.
    float numbers[4] = {};
    switch (slot.Kind()) {
    case FieldKind::BOOL:
        if (!json.IsBool()) {
            return Expected(pointer, "a boolean", json);
        }
        out.data = json.AsBool();
        return true;
    case FieldKind::INT:
        if (!json.IsInteger()) {
            return Expected(pointer, "an integer", json);
        }
        // The range is tested before the cast, which would otherwise change the value silently:
        // 2147483647 passes, 2147483648 is refused.
        if (json.AsInteger() < std::numeric_limits<int>::min() || json.AsInteger() > std::numeric_limits<int>::max()) {
            return Fail(pointer, "expected an integer that fits 32 bits, got " + std::to_string(json.AsInteger()));
        }
        out.data = static_cast<int>(json.AsInteger());
        return true;
    case FieldKind::FLOAT:
        if (!json.IsFloat()) {
            return Expected(pointer, "a number that fits a float", json);
        }
        out.data = json.AsFloat();
        return true;
    case FieldKind::STRING:
        if (!json.IsString()) {
            return Expected(pointer, "a string", json);
        }
        out.data = json.AsString();
        return true;
    case FieldKind::VECTOR2:
        if (!ReadNumbers(json, 2, pointer, numbers)) {
            return false;
        }
        out.data = glm::vec2(numbers[0], numbers[1]);
        return true;
    case FieldKind::VECTOR3:
        if (!ReadNumbers(json, 3, pointer, numbers)) {
            return false;
        }
        out.data = glm::vec3(numbers[0], numbers[1], numbers[2]);
        return true;
    case FieldKind::ROTATION:
        if (!ReadNumbers(json, 3, pointer, numbers)) {
            return false;
        }
        // The plan holds the converted rotation, not the three authored angles, so the conversion
        // is done once per plan and not for each instance.
        out.data = EulerDegrees(glm::vec3(numbers[0], numbers[1], numbers[2]));
        return true;
    case FieldKind::COLOR:
        if (!ReadNumbers(json, 4, pointer, numbers)) {
            return false;
        }
        out.data = Color{numbers[0], numbers[1], numbers[2], numbers[3]};
        return true;
    case FieldKind::TEMPLATE:
        return ReadTemplate(json, pointer, out);
    case FieldKind::CURVE: {
        Result<Curve, std::string> curve = ReadCurve(json);
        if (!curve) {
            // ReadCurve is not told where the curve stands in the file, so its error is joined to
            // the pointer here.
            return FailInside(pointer, curve.Error());
        }
        out.data = std::move(curve).Value();
        return true;
    }
    case FieldKind::CALL: {
        PlanCall call;
        if (!ReadCall(json, pointer, scope, call)) {
            return false;
        }
        out.data = std::move(call);
        return true;
    }
    case FieldKind::CALLS:
        return ReadCalls(json, pointer, scope, out);
    case FieldKind::ENUM:
        // The casts here and below rest on Kind() alone: a slot that reports ENUM must be an
        // EnumSlot, and likewise for references, lists and records.
        return ReadEnum(json, static_cast<EnumSlot&>(slot), pointer, out);
    case FieldKind::REFERENCE:
        return ReadReference(json, static_cast<ReferenceSlot&>(slot), pointer, scope, out);
    case FieldKind::LIST:
        return ReadList(json, static_cast<ListSlot&>(slot), pointer, scope, out);
    case FieldKind::RECORD:
        return ReadRecord(json, slot, pointer, scope, out);
    }
    // Reached only by a kind that has no case above. A new kind therefore gives an authoring error
    // until it is handled here.
    return Fail(pointer, "this kind of field cannot be authored");
}

// The length must match exactly, and `numbers` must have room for `count` values. A bad element is
// reported at its own place: for [1, "x", 3] the pointer gains "/1". Elements before it have been
// written by then, so the caller must not use the array after false.
bool ValueReader::ReadNumbers(const JsonValue& json, int count, const std::string& pointer, float* numbers) {
    const std::string what = "an array of " + std::to_string(count) + " numbers";
    if (!json.IsArray() || json.Size() != static_cast<std::size_t>(count)) {
        return Expected(pointer, what, json);
    }
    for (int i = 0; i < count; ++i) {
        const JsonValue element = json[static_cast<std::size_t>(i)];
        if (!element.IsFloat()) {
            return Expected(PointerTo(pointer, static_cast<std::size_t>(i)), "a number that fits a float", element);
        }
        numbers[i] = element.AsFloat();
    }
    return true;
}

// Null gives an empty TemplateRef; "@Items/MoneyItem" gives the path "Items/MoneyItem".
bool ValueReader::ReadTemplate(const JsonValue& json, const std::string& pointer, PlanValue& out) {
    if (json.IsNull()) {
        out.data = TemplateRef{};
        return true;
    }
    // The emptiness test must precede front(), which is undefined on an empty string. A wrong
    // string is quoted in the message, while any other value is only described.
    if (!json.IsString() || json.AsString().empty() || json.AsString().front() != '@') {
        return json.IsString()
                   ? Fail(pointer, "expected a template reference \"@Path\", got " + Quoted(json.AsString()))
                   : Expected(pointer, "a template reference \"@Path\"", json);
    }
    const std::string path = json.AsString().substr(1);
    // This must come before TemplateExists, which builds a file path from the text.
    if (!AssetPaths::StaysInside(path)) {
        return Fail(pointer, "template path " + Quoted(path) + " must name a file inside the templates folder");
    }
    // Only checked where a catalogue is at hand; a bare validator has no folder to look in.
    if (TemplateLookup* templates = _validator.Templates(); templates != nullptr && !templates->TemplateExists(path)) {
        return Fail(pointer, "no template " + Quoted(path) + " (templates/" + path + ".json does not exist)");
    }
    out.data = TemplateRef{path};
    return true;
}

// The plan stores the position of the name in the slot's list: with the names "Low" and "High",
// the text "High" becomes 1. The order of that list thus carries meaning. The comparison is exact,
// including case.
bool ValueReader::ReadEnum(const JsonValue& json, EnumSlot& slot, const std::string& pointer, PlanValue& out) {
    const auto names = slot.Names();
    const std::string expected = "one of " + JoinNames(names);
    if (!json.IsString()) {
        return Expected(pointer, "a " + slot.TypeName() + " name (" + expected + ")", json);
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == json.AsString()) {
            out.data = PlanEnum{static_cast<int>(i)};
            return true;
        }
    }
    return Fail(pointer,
                "unknown " + slot.TypeName() + " name " + Quoted(json.AsString()) + " (expected " + expected + ")");
}

// The parts are views into `text`, which must outlive them. "#door/Switch[1]" gives id "door",
// tail "Switch" and index 1; "#door" gives an empty tail and index 0. After false, `parsed` may be
// partly filled.
bool ValueReader::ParseReference(std::string_view text, ReferenceText& parsed) {
    if (text.size() < 2 || text.front() != '#') {
        return false;
    }
    text.remove_prefix(1);
    const std::size_t slash = text.find('/');
    // Without a slash, `slash` is npos and substr takes the whole rest as the id.
    parsed.id = text.substr(0, slash);
    parsed.tail = {};
    parsed.index = 0;
    if (parsed.id.empty()) {
        return false;
    }
    if (slash == std::string_view::npos) {
        return true;
    }
    std::string_view tail = text.substr(slash + 1);
    // Only a tail that ends in "]" is taken to have an index. For "Switch[1]" the bracket opens at
    // 6 and the size is 9, so 9 - 6 - 2 = 1 digit is cut out.
    if (!tail.empty() && tail.back() == ']') {
        const std::size_t open = tail.find('[');
        if (open == std::string_view::npos) {
            return false;
        }
        const std::string_view digits = tail.substr(open + 1, tail.size() - open - 2);
        const auto [end, status] = std::from_chars(digits.data(), digits.data() + digits.size(), parsed.index);
        // from_chars stops at the first character it cannot use and accepts a minus sign, so both
        // the end position and the sign need a test. This refuses "[]", "[1x]", "[-1]" and a
        // number too large for an int.
        if (digits.empty() || status != std::errc() || end != digits.data() + digits.size() || parsed.index < 0) {
            return false;
        }
        tail = tail.substr(0, open);
    }
    parsed.tail = tail;
    // Refuses what is left over: "#a/" and "#a/[1]" have no type name, "#a/B/C" has a second step,
    // and "#a/B[1" has a bracket that never closes.
    return !tail.empty() && tail.find_first_of("/[]") == std::string_view::npos;
}

// The answer -1 has two causes. An unknown type name records an error here, whereas a missing
// component does not, so callers test Failed() first and then word their own message. `object`
// must be a valid index into the plan.
int ValueReader::FindComponent(int object, std::string_view type, int index, const std::string& pointer,
                               const std::string& reference) {
    const ComponentRegistry::Entry* entry = _validator.Registry().Find(type);
    if (entry == nullptr) {
        Fail(pointer, "unknown component type " + Quoted(type) + " in " + Quoted(reference));
        return -1;
    }
    const auto& components = _plan.objects[static_cast<std::size_t>(object)].components;
    int seen = 0;
    for (std::size_t c = 0; c < components.size(); ++c) {
        // isA is asked of the prototype, so components of derived types count too. The counter
        // moves only on a match: in the order Switch, Light, Switch, index 1 skips the light and
        // gives 2.
        if (entry->isA(_validator.Prototype(*components[c].type)) && seen++ == index) {
            return static_cast<int>(c);
        }
    }
    return -1;
}

// Resolves the text in two steps, first the id to an object through the scope, then the tail to a
// part of that object that the field can take. Null is a valid value and gives a reference of kind
// NONE.
bool ValueReader::ReadReference(const JsonValue& json, ReferenceSlot& slot, const std::string& pointer,
                                const IdScope& scope, PlanValue& out) {
    if (json.IsNull()) {
        out.data = PlanReference{};
        return true;
    }
    const std::string form = "a reference (\"#id\", \"#id/Transform\", \"#id/Type\" or null)";
    if (!json.IsString()) {
        return Expected(pointer, form, json);
    }
    const std::string& text = json.AsString();
    ReferenceText parsed;
    if (!ParseReference(text, parsed)) {
        return Fail(pointer, "expected " + form + ", got " + Quoted(text));
    }
    const int object = scope.Find(parsed.id);
    if (object < 0) {
        return Fail(pointer, "reference " + Quoted(text) + " names no object: there is no id " + Quoted(parsed.id));
    }
    const std::string wanted = _validator.Registry().NameOf(slot.TargetType());
    // The object is known already; the branches below fill in the kind and, for a component, its
    // index.
    PlanReference reference{PlanReference::Kind::NONE, object, -1};
    // A bare "#id" takes its meaning from the field: the object itself, its transform, or the
    // first component that the slot accepts.
    if (parsed.tail.empty()) {
        if (slot.TakesObject()) {
            reference.kind = PlanReference::Kind::OBJECT;
        } else if (slot.TakesTransform()) {
            reference.kind = PlanReference::Kind::TRANSFORM;
        } else {
            const auto& components = _plan.objects[static_cast<std::size_t>(object)].components;
            // The search ends once an index is set, so the order of components in the plan decides
            // when several would fit.
            for (std::size_t c = 0; c < components.size() && reference.component < 0; ++c) {
                if (slot.Accepts(_validator.Prototype(*components[c].type))) {
                    reference.kind = PlanReference::Kind::COMPONENT;
                    reference.component = static_cast<int>(c);
                }
            }
            if (reference.component < 0) {
                return Fail(pointer,
                            "reference " + Quoted(text) + ": that object has no component that is a " + wanted);
            }
        }
    } else if (parsed.tail == "Transform") {
        if (!slot.TakesTransform()) {
            return Fail(pointer, "reference " + Quoted(text) + " is a transform, but the field takes a " + wanted);
        }
        reference.kind = PlanReference::Kind::TRANSFORM;
    } else {
        const int component = FindComponent(object, parsed.tail, parsed.index, pointer, text);
        // Tells an unknown type name, already reported, from a known type that this object lacks.
        if (Failed()) {
            return false;
        }
        if (component < 0) {
            return Fail(pointer, "reference " + Quoted(text) + " names no component: that object has no " +
                                     IndexedType(parsed.tail, parsed.index));
        }
        const auto& type =
            *_plan.objects[static_cast<std::size_t>(object)].components[static_cast<std::size_t>(component)].type;
        // The component exists, but its type may still not suit the field. The message names the
        // component's actual type, which can be one derived from the type written in the
        // reference.
        if (!slot.Accepts(_validator.Prototype(type))) {
            return Fail(pointer,
                        "reference " + Quoted(text) + " is a " + type.name + ", but the field takes a " + wanted);
        }
        reference.kind = PlanReference::Kind::COMPONENT;
        reference.component = component;
    }
    out.data = reference;
    return true;
}

// Every element is checked against the slot that Scratch() supplies, so lists of records or
// references work through the same Read. One bad element fails the whole list and leaves `out`
// unset; an empty array is a valid empty list.
bool ValueReader::ReadList(const JsonValue& json, ListSlot& slot, const std::string& pointer, const IdScope& scope,
                           PlanValue& out) {
    if (!json.IsArray()) {
        return Expected(pointer, "an array", json);
    }
    PlanList list;
    list.items.reserve(json.Size());
    for (std::size_t i = 0; i < json.Size(); ++i) {
        PlanValue item;
        if (!Read(json[i], slot.Scratch(), PointerTo(pointer, i), scope, item)) {
            return false;
        }
        list.items.push_back(std::move(item));
    }
    out.data = std::move(list);
    return true;
}

bool ValueReader::ReadRecord(const JsonValue& json, FieldSlot& slot, const std::string& pointer, const IdScope& scope,
                             PlanValue& out) {
    auto& record = static_cast<RecordSlot&>(slot);
    if (!json.IsObject()) {
        return Expected(pointer, "an object (a " + record.TypeName() + ")", json);
    }
    EntryReader reader(*this, json, pointer, scope);
    // The record names its own fields to the reader, which collects their planned values. The
    // check for unknown fields has to follow, because the expected names are known only after
    // Reflect has run.
    record.Reflect(reader);
    if (!reader.CheckUnknownFields(record.TypeName())) {
        return false;
    }
    // Takes the fields out of the reader, which is not used again.
    out.data = PlanRecord{std::move(reader.Fields())};
    return true;
}

// Elements go straight to ReadCall, as a call is read without a slot of its own. An empty array
// gives an empty set of calls.
bool ValueReader::ReadCalls(const JsonValue& json, const std::string& pointer, const IdScope& scope, PlanValue& out) {
    if (!json.IsArray()) {
        return Expected(pointer, "an array of calls", json);
    }
    PlanCalls calls;
    for (std::size_t i = 0; i < json.Size(); ++i) {
        PlanCall call;
        if (!ReadCall(json[i], PointerTo(pointer, i), scope, call)) {
            return false;
        }
        calls.calls.push_back(std::move(call));
    }
    out.data = std::move(calls);
    return true;
}

// Proves that the call can be made by binding the method on the target's prototype. That same
// binding tells the type of the parameter, against which "arg" is read. The plan keeps only
// indices, the method name and the argument.
bool ValueReader::ReadCall(const JsonValue& json, const std::string& pointer, const IdScope& scope, PlanCall& out) {
    if (!json.IsObject()) {
        return Expected(pointer, "a call {\"target\": \"#id/Type\", \"method\": \"Name\"}", json);
    }
    // Unknown keys are looked for first, so that a misspelt "args" is reported as such and not as
    // a missing argument.
    for (const JsonValue::Member& member : json.Members()) {
        if (member.key != "target" && member.key != "method" && member.key != "arg") {
            return Fail(PointerTo(pointer, member.key),
                        "unknown key " + Quoted(member.key) + " (a call has target, method and arg)");
        }
    }
    const std::optional<JsonValue> target = json.Find("target");
    const std::optional<JsonValue> method = json.Find("method");
    const std::optional<JsonValue> argument = json.Find("arg");
    const std::string targetPointer = PointerTo(pointer, "target");
    const std::string methodPointer = PointerTo(pointer, "method");
    if (!target || !target->IsString()) {
        return target ? Expected(targetPointer, "a string \"#id/Type\"", *target)
                      : Fail(pointer, "a call needs a \"target\"");
    }
    if (!method || !method->IsString()) {
        return method ? Expected(methodPointer, "a method name", *method) : Fail(pointer, "a call needs a \"method\"");
    }
    const std::string& text = target->AsString();
    ReferenceText parsed;
    // A transform is not among the components that are searched for methods, so it is refused as a
    // target.
    if (!ParseReference(text, parsed) || parsed.tail == "Transform") {
        return Fail(targetPointer, "expected a component \"#id/Type\" or an object \"#id\", got " + Quoted(text));
    }
    const int object = scope.Find(parsed.id);
    if (object < 0) {
        return Fail(targetPointer,
                    "reference " + Quoted(text) + " names no object: there is no id " + Quoted(parsed.id));
    }
    const std::string& name = method->AsString();
    const auto& components = _plan.objects[static_cast<std::size_t>(object)].components;
    const std::string argumentPointer = PointerTo(pointer, "arg");
    // Must be declared before the binder, which reads the argument through it. It refers to
    // `argument` and `argumentPointer`, so those have to stay in scope as well.
    AuthoredArgument authored(*this, argument, argumentPointer, scope);
    MethodBinder binder(name, authored);
    // Bind needs somewhere to put the bound call, but nothing here runs it, since it belongs to a
    // prototype.
    std::function<bool()> bound;
    int found = -1;
    if (parsed.tail.empty()) {
        // A bare object: the first of its components that lists the method.
        for (std::size_t c = 0; c < components.size() && found < 0; ++c) {
            if (binder.Bind(_validator.Prototype(*components[c].type), bound)) {
                found = static_cast<int>(c);
            }
        }
        if (found < 0) {
            // An argument that could not be read has already recorded a more exact error than a
            // missing method.
            return Failed() ? false
                            : Fail(methodPointer, "no component of " + Quoted(text) + " has a method " + Quoted(name));
        }
    } else {
        found = FindComponent(object, parsed.tail, parsed.index, targetPointer, text);
        if (Failed()) {
            return false;
        }
        if (found < 0) {
            return Fail(targetPointer, "reference " + Quoted(text) + " names no component: that object has no " +
                                           IndexedType(parsed.tail, parsed.index));
        }
        const auto& type = *components[static_cast<std::size_t>(found)].type;
        if (!binder.Bind(_validator.Prototype(type), bound)) {
            return Failed() ? false : Fail(methodPointer, type.name + " has no method " + Quoted(name));
        }
    }
    // Tested even when a component was found, because Fill reports a bad argument through the
    // shared error.
    if (Failed()) {
        return false;
    }
    // Fill records nothing when "arg" is absent, so the omission is reported here, from what the
    // binder learned about the method.
    if (binder.TakesArgument() && !argument) {
        return Fail(pointer, "method " + Quoted(name) + " takes an argument: expected \"arg\"");
    }
    // Without this test the authored value would be dropped unnoticed, as a method without a
    // parameter never asks for it.
    if (!binder.TakesArgument() && argument) {
        return Fail(argumentPointer, "method " + Quoted(name) + " takes no argument");
    }
    // Even for a bare "#id" the chosen component is stored, so the search through the object's
    // components is finished here.
    out.target = PlanReference{PlanReference::Kind::COMPONENT, object, found};
    out.method = name;
    // Holds one value at most; empty means that the method takes no argument.
    out.argument.clear();
    if (std::optional<PlanValue>& value = authored.Value(); value.has_value()) {
        out.argument.push_back(std::move(*value));
    }
    return true;
}

} // namespace engine
