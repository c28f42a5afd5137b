/*
 * Fills a list of reflected records from JSON text. StoredValues::Read picks the conversion by the
 * slot's kind and recurses: a list reads its elements, a record is reflected through
 * StoredRecordReader, and that visitor calls Read again for its fields. A JSON pointer grows along
 * the way, so the first mismatch can say where it happened. That message stays in StoredValues
 * while false travels back up to ReadList, which turns it into the failure.
 */
#include "engine/data/RecordReader.h"

#include "engine/data/CurveJson.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/JsonDocument.h"
#include "engine/data/ValueReader.h"

#include <limits>

namespace engine {

namespace {

// Reads stored values leniently where records are allowed to drift (fields
// added or removed between versions) and strictly where a value has the wrong
// type: the first mismatch fails the whole list.
class StoredValues {
public:
    bool Read(const JsonValue& json, FieldSlot& slot, const std::string& pointer);
    const std::string& Error() const { return _error; }

private:
    // Returns false so that a caller can record the error and leave in one statement.
    bool Mismatch(const std::string& pointer, std::string_view expected, const JsonValue& got) {
        _error = pointer + ": expected " + std::string(expected) + ", got " + std::string(got.Describe());
        return false;
    }
    bool Numbers(const JsonValue& json, std::size_t count, const std::string& pointer, float* numbers);
    bool Record(const JsonValue& json, RecordSlot& slot, const std::string& pointer);

    std::string _error;
};

// Carries the walk from a record's Reflect back into StoredValues. It keeps references to the JSON
// object and the pointer, so it must not outlive the Record call that creates it.
class StoredRecordReader final : public FieldVisitor {
public:
    StoredRecordReader(StoredValues& values, const JsonValue& object, const std::string& pointer)
        : _values(values), _object(object), _pointer(pointer) {}
    bool Ok() const { return _ok; }

protected:
    void VisitField(std::string_view name, FieldSlot& slot) override {
        // Reflect goes on visiting fields after a failure. Without this guard a later good field
        // would set _ok back to true, and a later bad one would replace the first error.
        if (!_ok) {
            return;
        }
        // The lookup goes from field to JSON: a missing member leaves the field as it was, and a
        // member that no field asks for is never seen.
        if (const std::optional<JsonValue> member = _object.Find(name)) {
            _ok = _values.Read(*member, slot, PointerTo(_pointer, name));
        }
    }

private:
    StoredValues& _values;
    const JsonValue& _object;
    const std::string& _pointer;
    bool _ok = true;
};

// Fills only the caller's buffer, which must hold count floats. The field itself is assigned after
// all of them passed, so [1, "x"] does not leave a vector half changed.
bool StoredValues::Numbers(const JsonValue& json, std::size_t count, const std::string& pointer, float* numbers) {
    if (!json.IsArray() || json.Size() != count) {
        return Mismatch(pointer, "an array of " + std::to_string(count) + " numbers", json);
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (!json[i].IsFloat()) {
            return Mismatch(PointerTo(pointer, i), "a number that fits a float", json[i]);
        }
        numbers[i] = json[i].AsFloat();
    }
    return true;
}

bool StoredValues::Record(const JsonValue& json, RecordSlot& slot, const std::string& pointer) {
    if (!json.IsObject()) {
        return Mismatch(pointer, "an object", json);
    }
    StoredRecordReader reader(*this, json, pointer);
    slot.Reflect(reader);
    return reader.Ok();
}

bool StoredValues::Read(const JsonValue& json, FieldSlot& slot, const std::string& pointer) {
    float numbers[4] = {};
    switch (slot.Kind()) {
    case FieldKind::BOOL:
        if (!json.IsBool()) {
            return Mismatch(pointer, "a boolean", json);
        }
        *slot.As<bool>() = json.AsBool();
        return true;
    case FieldKind::INT:
        // The range is checked before the cast, so 2147483648 is refused instead of being narrowed
        // to another value.
        if (!json.IsInteger() || json.AsInteger() < std::numeric_limits<int>::min() ||
            json.AsInteger() > std::numeric_limits<int>::max()) {
            return Mismatch(pointer, "a 32-bit integer", json);
        }
        *slot.As<int>() = static_cast<int>(json.AsInteger());
        return true;
    case FieldKind::FLOAT:
        if (!json.IsFloat()) {
            return Mismatch(pointer, "a number that fits a float", json);
        }
        *slot.As<float>() = json.AsFloat();
        return true;
    case FieldKind::STRING:
        if (!json.IsString()) {
            return Mismatch(pointer, "a string", json);
        }
        *slot.As<std::string>() = json.AsString();
        return true;
    case FieldKind::VECTOR2:
        if (!Numbers(json, 2, pointer, numbers)) {
            return false;
        }
        *slot.As<glm::vec2>() = glm::vec2(numbers[0], numbers[1]);
        return true;
    case FieldKind::VECTOR3:
        if (!Numbers(json, 3, pointer, numbers)) {
            return false;
        }
        *slot.As<glm::vec3>() = glm::vec3(numbers[0], numbers[1], numbers[2]);
        return true;
    case FieldKind::ROTATION:
        // Stored as x, y, z, w, while the glm::quat constructor takes w first. [0, 0, 0, 1]
        // therefore becomes the identity rotation.
        if (!Numbers(json, 4, pointer, numbers)) {
            return false;
        }
        *slot.As<glm::quat>() = glm::quat(numbers[3], numbers[0], numbers[1], numbers[2]);
        return true;
    case FieldKind::COLOR:
        if (!Numbers(json, 4, pointer, numbers)) {
            return false;
        }
        *slot.As<Color>() = Color{numbers[0], numbers[1], numbers[2], numbers[3]};
        return true;
    case FieldKind::CURVE: {
        // A curve error that starts with '/' is itself a pointer into the curve, so it is appended
        // directly: "/0/fade" and "/2: ..." give "/0/fade/2: ...". Other messages get a colon
        // between.
        Result<Curve, std::string> curve = ReadCurve(json);
        if (!curve) {
            const std::string& error = curve.Error();
            _error = error.starts_with('/') ? pointer + error : pointer + ": " + error;
            return false;
        }
        *slot.As<Curve>() = std::move(curve).Value();
        return true;
    }
    // Null stands for the empty reference. Otherwise the '@' is required and cut off, so
    // "@Enemies/Bat" is kept as "Enemies/Bat"; whether such a template exists is not checked here.
    case FieldKind::TEMPLATE:
        if (json.IsNull()) {
            *slot.As<TemplateRef>() = TemplateRef{};
            return true;
        }
        if (!json.IsString() || json.AsString().empty() || json.AsString().front() != '@') {
            return Mismatch(pointer, "a template reference \"@Path\" or null", json);
        }
        *slot.As<TemplateRef>() = TemplateRef{json.AsString().substr(1)};
        return true;
    case FieldKind::ENUM: {
        auto& enumSlot = static_cast<EnumSlot&>(slot);
        // The upper bound comes from the enum's name list: with three names, 0 to 2 pass and 3 is
        // refused. Reordering the names changes what stored records mean.
        if (!json.IsInteger() || json.AsInteger() < 0 ||
            json.AsInteger() >= static_cast<std::int64_t>(enumSlot.Names().size())) {
            return Mismatch(pointer, "the index of a " + enumSlot.TypeName() + " value", json);
        }
        enumSlot.SetIndex(static_cast<int>(json.AsInteger()));
        return true;
    }
    case FieldKind::LIST: {
        auto& list = static_cast<ListSlot&>(slot);
        if (!json.IsArray()) {
            return Mismatch(pointer, "an array", json);
        }
        // Sized up front because elements are read in place through their slots. On a mismatch the
        // list keeps its new size and the elements read so far, so the caller has to discard it,
        // as ParseList does.
        list.Resize(json.Size());
        for (std::size_t i = 0; i < json.Size(); ++i) {
            if (!Read(json[i], list.Element(i), PointerTo(pointer, i))) {
                return false;
            }
        }
        return true;
    }
    case FieldKind::RECORD:
        return Record(json, static_cast<RecordSlot&>(slot), pointer);
    // These kinds fail only when the JSON has a value for the field; if the member is absent,
    // VisitField never gets here.
    case FieldKind::REFERENCE:
    case FieldKind::CALL:
    case FieldKind::CALLS:
        break;
    }
    _error = pointer + ": references and calls are not stored in records";
    return false;
}

} // namespace

Result<void, std::string> RecordReader::ReadList(std::string_view text, ListSlot& records) {
    Result<JsonDocument, LoadError> document = JsonDocument::Parse("records", text);
    if (!document) {
        return Failure(document.Error().Text());
    }
    // Read would refuse a non-array as well, but with an empty pointer in front of the message;
    // this one says that records were expected.
    if (!document->Root().IsArray()) {
        return Failure("expected an array of records, got " + std::string(document->Root().Describe()));
    }
    StoredValues values;
    // Pointers start empty at the root, so a fraction in the int field "hp" of the first record is
    // reported as "/0/hp: expected a 32-bit integer, got ...".
    if (!values.Read(document->Root(), records, "")) {
        return Failure(values.Error());
    }
    return {};
}

} // namespace engine
