/*
 * Checks a parsed scene or template and lowers it into a flat BuildPlan, stopping at the first
 * error. A walk of the JSON appends objects, copies template plans in with shifted indices,
 * collects ids and queues component entries in _pending; Finish() then reads that queue into
 * planned fields and checks required references. The steps share the plan, the id scopes and
 * _error, and signal failure with the error already recorded, which Failed() turns into the
 * result. PlanValidator keeps what outlives one document: component prototypes and scene checks.
 */
#include "engine/data/PlanValidator.h"

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/data/AssetPaths.h"
#include "engine/data/EntryReader.h"
#include "engine/data/ErrorText.h"
#include "engine/data/IdScope.h"
#include "engine/data/JsonDocument.h"
#include "engine/data/TemplateLookup.h"
#include "engine/data/ValueReader.h"
#include "engine/math/Quaternion.h"

#include <algorithm>
#include <array>
#include <deque>
#include <stdexcept>
#include <string_view>

namespace engine {

namespace {

// Serves both as the accepted keys and as the list printed in the unknown-key error. "template" is
// absent because Object() sends a node with that key to Instance() before it checks these.
constexpr std::array<std::string_view, 10> ObjectKeys{"name",     "id",       "active", "tag",        "layer",
                                                      "position", "rotation", "scale",  "components", "children"};
// "tag", "layer" and "children" are left out: an instance takes them from its template, and
// writing one is an unknown-key error.
constexpr std::array<std::string_view, 8> InstanceKeys{"template", "id",       "name",  "active",
                                                       "position", "rotation", "scale", "components"};

// Finds the first required field (wiring the component cannot work without)
// that a component's planned fields leave out or set to null.
class RequiredFieldCheck final : public FieldVisitor {
public:
    explicit RequiredFieldCheck(const std::vector<PlanField>& fields) : _fields(fields) {}

    std::string missing;
    bool isNull = false;

protected:
    void VisitField(std::string_view /*name*/, FieldSlot& /*slot*/) override {}
    // Once one field is noted, later ones are skipped, so the error names the first in walk order.
    // A field that is planned fails only if it holds a reference of kind NONE.
    void VisitRequiredField(std::string_view name, FieldSlot& /*slot*/) override {
        if (!missing.empty()) {
            return;
        }
        for (const PlanField& field : _fields) {
            if (field.name == name) {
                const auto* reference = std::get_if<PlanReference>(&field.value.data);
                if (reference != nullptr && reference->kind == PlanReference::Kind::NONE) {
                    missing = std::string(name);
                    isNull = true;
                }
                return;
            }
        }
        // No planned field has this name. isNull stays false, so the error says "missing" and not
        // "null".
        missing = std::string(name);
    }

private:
    const std::vector<PlanField>& _fields;
};

template <std::size_t N> bool IsOneOf(std::string_view key, const std::array<std::string_view, N>& keys) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// Template plans are inlined into the file that instantiates them: their
// references move by the position the instance starts at.
void OffsetReferences(PlanValue& value, int base);

// A null reference names no object and stays as it is. Otherwise an index into the template's
// objects becomes one into the including plan: object 2 of a template copied in at base 5 becomes
// 7.
void OffsetReference(PlanReference& reference, int base) {
    if (reference.kind != PlanReference::Kind::NONE) {
        reference.object += base;
    }
}

void OffsetCall(PlanCall& call, int base) {
    OffsetReference(call.target, base);
    for (PlanValue& argument : call.argument) {
        OffsetReferences(argument, base);
    }
}

// References can sit inside lists, records and calls, so the visit recurses into each of them and
// leaves other values untouched. A new kind of plan value that can hold a reference needs a branch
// here, or its copies would point at the wrong objects.
void OffsetReferences(PlanValue& value, int base) {
    std::visit(
        [base](auto& data) {
            using T = std::decay_t<decltype(data)>;
            if constexpr (std::is_same_v<T, PlanReference>) {
                OffsetReference(data, base);
            } else if constexpr (std::is_same_v<T, PlanList>) {
                for (PlanValue& item : data.items) {
                    OffsetReferences(item, base);
                }
            } else if constexpr (std::is_same_v<T, PlanRecord>) {
                for (PlanField& field : data.fields) {
                    OffsetReferences(field.value, base);
                }
            } else if constexpr (std::is_same_v<T, PlanCall>) {
                OffsetCall(data, base);
            } else if constexpr (std::is_same_v<T, PlanCalls>) {
                for (PlanCall& call : data.calls) {
                    OffsetCall(call, base);
                }
            }
        },
        value.data);
}

// Overrides replace the template's value of a field or add one, keeping the
// fields in walk order.
void MergeFields(std::vector<PlanField>& fields, std::vector<PlanField>&& overrides) {
    // The binary search relies on fields being sorted by ordinal. With ordinals 0, 2, 4 and
    // overrides 2 and 3, the first replaces the field at 2 and the second is inserted before 4,
    // giving 0, 2, 3, 4.
    for (PlanField& override : overrides) {
        auto at = std::lower_bound(fields.begin(), fields.end(), override.ordinal,
                                   [](const PlanField& field, int ordinal) { return field.ordinal < ordinal; });
        if (at != fields.end() && at->ordinal == override.ordinal) {
            *at = std::move(override);
        } else {
            fields.insert(at, std::move(override));
        }
    }
}

// One file's validation. Pass one lays out the objects, their components and
// ids; pass two reads the component entries, so that a reference may name any
// object of the file, before or after it.
class FileValidation {
public:
    // _values is handed _error, so what the readers report and what FindTemplate() stores directly
    // end up in one place. The object must stay where it was built, because pending entries point
    // at its _fileScope.
    FileValidation(PlanValidator& validator, BuildPlan& plan)
        : _validator(validator), _plan(plan), _values(validator, plan, _error) {}

    // Accepts an object whose only key is "objects". Each element becomes a root, marked by parent
    // -1; an empty array passes and leaves the plan without objects.
    Result<void, LoadError> Scene(const JsonValue& root) {
        if (!root.IsObject()) {
            _values.Expected("", "an object {\"objects\": [...]}", root);
            return Failed();
        }
        for (const JsonValue::Member& member : root.Members()) {
            if (member.key != "objects") {
                _values.Fail(PointerTo("", member.key), "unknown key " + Quoted(member.key) + " (a scene has objects)");
                return Failed();
            }
        }
        const std::optional<JsonValue> objects = root.Find("objects");
        if (!objects || !objects->IsArray()) {
            objects ? _values.Expected("/objects", "an array of objects", *objects)
                    : _values.Fail("", "expected \"objects\": [...]");
            return Failed();
        }
        for (std::size_t i = 0; i < objects->Size(); ++i) {
            if (!Object((*objects)[i], PointerTo("/objects", i), -1)) {
                return Failed();
            }
        }
        return Finish();
    }

    // The whole document is one object, so a template has a single root, at index 0. Instance()
    // relies on this when it treats the object at base as the root of the copy. That root may
    // itself be a template instance.
    Result<void, LoadError> Template(const JsonValue& root) {
        if (!Object(root, "", -1)) {
            return Failed();
        }
        return Finish();
    }

private:
    // A component entry waiting for pass two. Object and component are indices, not pointers,
    // because the plan still grows during pass one and its elements can move. The entry is a view
    // into the document, which must live until Finish() is done.
    struct PendingEntry {
        int object;
        int component;
        JsonValue entry;
        std::string pointer;
        const IdScope* scope;
        bool isOverride;
    };

    // Runs after the full walk, when the objects and ids that a reference may name are all known.
    // Entries are read in the order they were queued, so when two overrides set the same field,
    // the later one wins.
    Result<void, LoadError> Finish() {
        for (const PendingEntry& pending : _pending) {
            if (!ReadEntry(pending)) {
                return Failed();
            }
        }
        // Checked on the merged fields, once every entry is read: an override
        // may not null what its template wired, and a template's own components
        // were checked in its own file.
        for (const PendingEntry& pending : _pending) {
            if (!CheckRequired(pending)) {
                return Failed();
            }
        }
        // Publishes only the ids written in this file; those of templates it instantiates stay in
        // their instance scopes. A file that instantiates this template can therefore name its ids
        // in overrides, but not those of templates nested inside it.
        _plan.ids = _fileScope.ids;
        return {};
    }

    // The first error that the readers recorded on the way down.
    Failure<LoadError> Failed() {
        // A failure without a recorded error is a mistake in a validation step, not bad data,
        // hence the exception. The error is moved out below, so a validation may end here only
        // once.
        if (!_error) {
            throw std::logic_error("a validation step failed without recording why");
        }
        return Failure(std::move(*_error));
    }

    // Appends the object first and its children after it, depth first, so a parent's index is
    // smaller than its children's, as the instantiator requires.
    bool Object(const JsonValue& node, const std::string& pointer, int parent) {
        if (!node.IsObject()) {
            return _values.Expected(pointer, "an object", node);
        }
        if (const std::optional<JsonValue> templatePath = node.Find("template")) {
            return Instance(node, *templatePath, pointer, parent);
        }
        for (const JsonValue::Member& member : node.Members()) {
            if (!IsOneOf(member.key, ObjectKeys)) {
                return _values.Fail(PointerTo(pointer, member.key), "unknown key " + Quoted(member.key) +
                                                                        " (an object has " + JoinNames(ObjectKeys) +
                                                                        ")");
            }
        }
        const std::optional<JsonValue> name = node.Find("name");
        if (!name || !name->IsString()) {
            return name ? _values.Expected(PointerTo(pointer, "name"), "a string", *name)
                        : _values.Fail(pointer, "an object needs a \"name\"");
        }
        // This is the index that push_back below will give the object. Id() registers it in
        // advance, which holds only because nothing is appended in between.
        const int index = static_cast<int>(_plan.objects.size());
        ObjectPlan object;
        object.name = name->AsString();
        object.source = _plan.file + ":" + pointer;
        object.parent = parent;
        if (!Pose(node, pointer, object) || !TagAndLayer(node, pointer, object) || !Id(node, pointer, index)) {
            return false;
        }
        _plan.objects.push_back(std::move(object));
        if (!Components(node, pointer, index)) {
            return false;
        }
        if (const std::optional<JsonValue> children = node.Find("children")) {
            const std::string childrenPointer = PointerTo(pointer, "children");
            if (!children->IsArray()) {
                return _values.Expected(childrenPointer, "an array of objects", *children);
            }
            for (std::size_t i = 0; i < children->Size(); ++i) {
                if (!Object((*children)[i], PointerTo(childrenPointer, i), index)) {
                    return false;
                }
            }
        }
        return true;
    }

    // Copies the template's flat plan to the end of this one, then applies the node's own name,
    // pose and id to the copied root. Keys the node leaves out keep the template's values.
    bool Instance(const JsonValue& node, const JsonValue& templatePath, const std::string& pointer, int parent) {
        for (const JsonValue::Member& member : node.Members()) {
            if (!IsOneOf(member.key, InstanceKeys)) {
                return _values.Fail(PointerTo(pointer, member.key), "unknown key " + Quoted(member.key) +
                                                                        " (a template instance has " +
                                                                        JoinNames(InstanceKeys) + ")");
            }
        }
        const BuildPlan* templatePlan = FindTemplate(templatePath, PointerTo(pointer, "template"));
        if (templatePlan == nullptr) {
            return false;
        }
        const int base = static_cast<int>(_plan.objects.size());
        for (const ObjectPlan& source : templatePlan->objects) {
            ObjectPlan& copy = _plan.objects.emplace_back(source);
            copy.source = _plan.file + ":" + pointer + " (" + source.source + ")";
            // The template's root goes under the instance's parent, and the others keep their
            // parent, moved by base. With base 10, an object whose parent was 0 now has parent 10.
            copy.parent = source.parent < 0 ? parent : source.parent + base;
            for (ComponentPlan& component : copy.components) {
                for (PlanField& field : component.fields) {
                    OffsetReferences(field.value, base);
                }
            }
        }
        // Taken only after the loop, since appending may move the objects and would leave an
        // earlier reference dangling.
        ObjectPlan& root = _plan.objects[static_cast<std::size_t>(base)];
        if (const std::optional<JsonValue> name = node.Find("name")) {
            if (!name->IsString()) {
                return _values.Expected(PointerTo(pointer, "name"), "a string", *name);
            }
            root.name = name->AsString();
        }
        if (!Pose(node, pointer, root) || !Id(node, pointer, base)) {
            return false;
        }

        // The instance's own ids come first for the overrides written here.
        IdScope& scope = _instanceScopes.emplace_back();
        scope.outer = &_fileScope;
        // Ids shift as references do: with base 10, an id for object 2 names object 12. They stay
        // out of _fileScope, so two instances of one template do not collide.
        for (const auto& [id, object] : templatePlan->ids) {
            scope.ids.emplace(id, object + base);
        }
        return Overrides(node, pointer, base, scope);
    }

    // Returns null for a path that is not a string, leaves the templates folder or does not
    // resolve to a valid plan. Each of those ways must record an error, because the caller's
    // failure ends in Failed().
    const BuildPlan* FindTemplate(const JsonValue& path, const std::string& pointer) {
        if (!path.IsString()) {
            _values.Expected(pointer, "a template path (\"Items/MoneyItem\")", path);
            return nullptr;
        }
        const std::string& name = path.AsString();
        if (!AssetPaths::StaysInside(name)) {
            _values.Fail(pointer, "template path " + Quoted(name) + " must name a file inside the templates folder");
            return nullptr;
        }
        TemplateLookup* templates = _validator.Templates();
        if (templates == nullptr) {
            _values.Fail(pointer, "template " + Quoted(name) + " cannot be loaded here: no template catalogue");
            return nullptr;
        }
        TemplateLookup::Lookup found = templates->FindTemplate(name);
        switch (found.status) {
        case TemplateLookup::Status::FOUND:
            return found.plan;
        case TemplateLookup::Status::MISSING:
            _values.Fail(pointer, "no template " + Quoted(name) + " (templates/" + name + ".json does not exist)");
            break;
        case TemplateLookup::Status::CYCLE:
            _values.Fail(pointer, "template " + Quoted(name) + " instantiates itself");
            break;
        case TemplateLookup::Status::BROKEN:
            // The template's own file and place say more than the line that names it.
            _error = std::move(found.error);
            break;
        }
        return nullptr;
    }

    // Overrides change components the template already has and cannot add new ones. Entries are
    // only matched to their component and queued here; their fields are read in Finish().
    bool Overrides(const JsonValue& node, const std::string& pointer, int root, const IdScope& scope) {
        const std::optional<JsonValue> components = node.Find("components");
        if (!components) {
            return true;
        }
        const std::string listPointer = PointerTo(pointer, "components");
        if (!components->IsArray()) {
            return _values.Expected(listPointer, "an array of component overrides", *components);
        }
        for (std::size_t i = 0; i < components->Size(); ++i) {
            const JsonValue entry = (*components)[i];
            const std::string entryPointer = PointerTo(listPointer, i);
            const std::string typePointer = PointerTo(entryPointer, "type");
            const std::optional<JsonValue> type = entry.IsObject() ? entry.Find("type") : std::nullopt;
            if (!entry.IsObject() || !type || !type->IsString()) {
                return _values.Fail(entry.IsObject() ? typePointer : entryPointer,
                                    "expected an override {\"type\": \"Type\" or \"Type[1]\", \"_field\": value}");
            }
            // "Type[1]" is the tail of a component reference: parse it as one.
            const std::string asReference = "#instance/" + type->AsString();
            // For "Door[1]" the text parsed is "#instance/Door[1]", with "Door" as the tail and 1
            // as the index. "Transform" is refused as an override; an instance sets its pose
            // through position, rotation and scale.
            ValueReader::ReferenceText parsed;
            if (!ValueReader::ParseReference(asReference, parsed) || parsed.tail == "Transform") {
                return _values.Fail(typePointer, "expected \"Type\" or \"Type[1]\", got " + Quoted(type->AsString()));
            }
            const int component = _values.FindComponent(root, parsed.tail, parsed.index, typePointer, type->AsString());
            // Asked before the index is looked at: if FindComponent recorded an error of its own,
            // that one already says what is wrong.
            if (_values.Failed()) {
                return false;
            }
            if (component < 0) {
                return _values.Fail(typePointer, "the instance has no component " + Quoted(type->AsString()));
            }
            _pending.push_back(PendingEntry{root, component, entry, entryPointer, &scope, true});
        }
        return true;
    }

    bool Components(const JsonValue& node, const std::string& pointer, int object) {
        const std::optional<JsonValue> components = node.Find("components");
        if (!components) {
            return true;
        }
        const std::string listPointer = PointerTo(pointer, "components");
        if (!components->IsArray()) {
            return _values.Expected(listPointer, "an array of components", *components);
        }
        // The reference stays valid through the loop, which adds components to this object but no
        // objects to the plan.
        auto& plans = _plan.objects[static_cast<std::size_t>(object)].components;
        for (std::size_t i = 0; i < components->Size(); ++i) {
            const JsonValue entry = (*components)[i];
            const std::string entryPointer = PointerTo(listPointer, i);
            if (!entry.IsObject()) {
                return _values.Expected(entryPointer, "a component {\"type\": \"Type\", ...}", entry);
            }
            const std::optional<JsonValue> type = entry.Find("type");
            if (!type || !type->IsString()) {
                return type ? _values.Expected(PointerTo(entryPointer, "type"), "a component type name", *type)
                            : _values.Fail(entryPointer, "a component needs a \"type\"");
            }
            const ComponentRegistry::Entry* registered = _validator.Registry().Find(type->AsString());
            if (registered == nullptr) {
                return _values.Fail(PointerTo(entryPointer, "type"),
                                    "unknown component type " + Quoted(type->AsString()));
            }
            // The fields stay empty until pass two. The entry is queued with its position in the
            // list, so two components of the same type stay distinct.
            plans.push_back(ComponentPlan{registered, {}});
            _pending.push_back(
                PendingEntry{object, static_cast<int>(plans.size()) - 1, entry, entryPointer, &_fileScope, false});
        }
        return true;
    }

    // The prototype walks its fields through the reader, so the component's own Reflect decides
    // which keys an entry may have. The same path serves new components and overrides.
    bool ReadEntry(const PendingEntry& pending) {
        ComponentPlan& component = _plan.objects[static_cast<std::size_t>(pending.object)]
                                       .components[static_cast<std::size_t>(pending.component)];
        EntryReader reader(_values, pending.entry, pending.pointer, *pending.scope, "type");
        _validator.Prototype(*component.type).Reflect(reader);
        if (!reader.CheckUnknownFields(component.type->name)) {
            return false;
        }
        // An override is merged into the fields copied from the template, keeping those it does
        // not mention. A component written in this file has no earlier fields, so its list is
        // simply set.
        if (pending.isOverride) {
            MergeFields(component.fields, std::move(reader.Fields()));
        } else {
            component.fields = std::move(reader.Fields());
        }
        return true;
    }

    // Looks at the component's whole field list, so an override that leaves out a required
    // reference still passes when the template supplies it. The error points into the entry being
    // checked.
    bool CheckRequired(const PendingEntry& pending) {
        const ComponentPlan& component = _plan.objects[static_cast<std::size_t>(pending.object)]
                                             .components[static_cast<std::size_t>(pending.component)];
        RequiredFieldCheck check(component.fields);
        _validator.Prototype(*component.type).Reflect(check);
        if (check.missing.empty()) {
            return true;
        }
        return _values.Fail(PointerTo(pending.pointer, check.missing),
                            component.type->name + " needs " + check.missing + ": a required reference is " +
                                (check.isNull ? "null" : "missing"));
    }

    // Also applied to the copied root of an instance, so an absent key must leave the object's
    // present value alone.
    bool Pose(const JsonValue& node, const std::string& pointer, ObjectPlan& object) {
        if (const std::optional<JsonValue> active = node.Find("active")) {
            if (!active->IsBool()) {
                return _values.Expected(PointerTo(pointer, "active"), "a boolean", *active);
            }
            object.active = active->AsBool();
        }
        // Angles go into a local and are converted only if the key was present. Converting them
        // regardless would replace a template's rotation with the one for zero angles.
        glm::vec3 angles{0.0f};
        bool rotated = false;
        if (!Vector(node, pointer, "position", object.position) ||
            !Vector(node, pointer, "rotation", angles, &rotated) || !Vector(node, pointer, "scale", object.scale)) {
            return false;
        }
        if (rotated) {
            object.rotation = EulerDegrees(angles);
        }
        return true;
    }

    // A missing key counts as success and leaves both outputs as they were. If the third number is
    // bad, the first two are already written, which does no harm because the whole plan is then
    // dropped.
    bool Vector(const JsonValue& node, const std::string& pointer, std::string_view key, glm::vec3& out,
                bool* present = nullptr) {
        const std::optional<JsonValue> value = node.Find(key);
        if (!value) {
            return true;
        }
        const std::string at = PointerTo(pointer, key);
        if (!value->IsArray() || value->Size() != 3) {
            return _values.Expected(at, "an array of 3 numbers", *value);
        }
        for (std::size_t i = 0; i < 3; ++i) {
            if (!(*value)[i].IsFloat()) {
                return _values.Expected(PointerTo(at, i), "a number that fits a float", (*value)[i]);
            }
            out[static_cast<glm::length_t>(i)] = (*value)[i].AsFloat();
        }
        if (present != nullptr) {
            *present = true;
        }
        return true;
    }

    // Called for plain objects only. A missing key keeps the value ObjectPlan starts with.
    bool TagAndLayer(const JsonValue& node, const std::string& pointer, ObjectPlan& object) {
        if (const std::optional<JsonValue> tag = node.Find("tag")) {
            const std::string at = PointerTo(pointer, "tag");
            if (!tag->IsString()) {
                return _values.Expected(at, "a tag name", *tag);
            }
            if (!Tags::IsDefined(tag->AsString())) {
                return _values.Fail(at,
                                    "unknown tag " + Quoted(tag->AsString()) + " (tags are listed in project.json)");
            }
            object.tag = tag->AsString();
        }
        if (const std::optional<JsonValue> layer = node.Find("layer")) {
            const std::string at = PointerTo(pointer, "layer");
            if (!layer->IsString()) {
                return _values.Expected(at, "a layer name", *layer);
            }
            object.layer = Layers::Index(layer->AsString());
            if (object.layer < 0) {
                return _values.Fail(at, "unknown layer " + Quoted(layer->AsString()) +
                                            " (layers are listed in project.json)");
            }
        }
        return true;
    }

    // An id is optional, but may not be empty or contain the punctuation of reference text, as in
    // "#door/Door[1]". Duplicates are looked for across the whole file, whatever the nesting,
    // while ids inside instantiated templates do not count.
    bool Id(const JsonValue& node, const std::string& pointer, int object) {
        const std::optional<JsonValue> id = node.Find("id");
        if (!id) {
            return true;
        }
        const std::string at = PointerTo(pointer, "id");
        if (!id->IsString() || id->AsString().empty() || id->AsString().find_first_of("/[]#") != std::string::npos) {
            return id->IsString()
                       ? _values.Fail(at, "expected an id without '/', '[', ']' or '#', got " + Quoted(id->AsString()))
                       : _values.Expected(at, "an id string", *id);
        }
        const std::string& name = id->AsString();
        if (auto first = _idPointers.find(name); first != _idPointers.end()) {
            return _values.Fail(at, "duplicate id " + Quoted(name) + " (already used at " + first->second + ")");
        }
        // The pointer is kept for the duplicate error; the scope entry is what references are
        // resolved against.
        _idPointers.emplace(name, at);
        _fileScope.ids.emplace(name, object);
        return true;
    }

    PlanValidator& _validator;
    BuildPlan& _plan;
    std::optional<LoadError> _error;
    ValueReader _values;
    IdScope _fileScope;
    // Pending entries point at these: a deque keeps them in place.
    std::deque<IdScope> _instanceScopes;
    std::map<std::string, std::string, std::less<>> _idPointers;
    std::vector<PendingEntry> _pending;
};

} // namespace

PlanValidator::PlanValidator(const ComponentRegistry& registry, TemplateLookup* templates)
    : _registry(registry), _templates(templates) {}

// Destroying the prototypes needs the complete Component type, which is included here.
PlanValidator::~PlanValidator() = default;

// Created on first use and then kept, so reading and checking walk the same instance. The key is
// the address of the registry entry, so the registry must keep its entries in place while this
// validator is in use.
Component& PlanValidator::Prototype(const ComponentRegistry::Entry& type) {
    std::unique_ptr<Component>& prototype = _prototypes[&type];
    if (!prototype) {
        prototype = type.create();
    }
    return *prototype;
}

// The added checks see only a plan that has passed validation. They run in the order they were
// added, and the first failure ends the run.
Result<BuildPlan, LoadError> PlanValidator::ValidateScene(const JsonDocument& document) {
    BuildPlan plan;
    plan.file = document.File();
    if (Result<void, LoadError> valid = FileValidation(*this, plan).Scene(document.Root()); !valid) {
        return Failure(std::move(valid).Error());
    }
    for (const SceneCheck& check : _sceneChecks) {
        if (Result<void, LoadError> passed = check(plan); !passed) {
            return Failure(std::move(passed).Error());
        }
    }
    return plan;
}

void PlanValidator::AddSceneCheck(SceneCheck check) {
    _sceneChecks.push_back(std::move(check));
}

// The added scene checks do not run on a template alone; they see its objects as part of the plan
// of a scene that instantiates it.
Result<BuildPlan, LoadError> PlanValidator::ValidateTemplate(const JsonDocument& document) {
    BuildPlan plan;
    plan.file = document.File();
    if (Result<void, LoadError> valid = FileValidation(*this, plan).Template(document.Root()); !valid) {
        return Failure(std::move(valid).Error());
    }
    return plan;
}

} // namespace engine
