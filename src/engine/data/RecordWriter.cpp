/*
 * Turns a list of reflected records into a JSON string. WriteList hands the list slot to
 * ToJsonValue, which switches on the slot's kind: a list recurses into its elements, and a record
 * is reflected through a RecordObjectWriter, whose visits call ToJsonValue again for the fields.
 * The recursion ends at plain values, and nothing is written back through the slots.
 */
#include "engine/data/RecordWriter.h"

#include "engine/data/FieldVisitor.h"

#include <nlohmann/json.hpp>

#include <cassert>
#include <charconv>
#include <cstdlib>

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

// A float stored as a double prints all the double's digits (0.1f as
// 0.10000000149011612); going through the float's shortest digits keeps "0.1".
double ShortestDouble(float value) {
    char digits[32];
    // Passing one char less than the buffer keeps room for the terminator, which to_chars does not
    // write and strtod needs.
    const auto result = std::to_chars(digits, digits + sizeof(digits) - 1, value);
    *result.ptr = '\0';
    return std::strtod(digits, nullptr);
}

// Declared ahead because RecordObjectWriter and ToJsonValue call each other.
Json ToJsonValue(FieldSlot& slot);

class RecordObjectWriter final : public FieldVisitor {
public:
    // An ordered object keeps its keys in insertion order, so fields come out in the order in
    // which Reflect visits them.
    Json object = Json::object();

protected:
    void VisitField(std::string_view name, FieldSlot& slot) override { object[std::string(name)] = ToJsonValue(slot); }
};

Json ToJsonValue(FieldSlot& slot) {
    switch (slot.Kind()) {
    case FieldKind::BOOL:
        return *slot.As<bool>();
    case FieldKind::INT:
        return *slot.As<int>();
    case FieldKind::FLOAT:
        return ShortestDouble(*slot.As<float>());
    case FieldKind::STRING:
        return *slot.As<std::string>();
    case FieldKind::VECTOR2: {
        const glm::vec2& v = *slot.As<glm::vec2>();
        return Json::array({ShortestDouble(v.x), ShortestDouble(v.y)});
    }
    case FieldKind::VECTOR3: {
        const glm::vec3& v = *slot.As<glm::vec3>();
        return Json::array({ShortestDouble(v.x), ShortestDouble(v.y), ShortestDouble(v.z)});
    }
    case FieldKind::ROTATION: {
        // Stored as the quaternion itself: Euler angles would not read back exactly.
        const glm::quat& q = *slot.As<glm::quat>();
        return Json::array({ShortestDouble(q.x), ShortestDouble(q.y), ShortestDouble(q.z), ShortestDouble(q.w)});
    }
    case FieldKind::COLOR: {
        const Color& c = *slot.As<Color>();
        return Json::array({ShortestDouble(c.r), ShortestDouble(c.g), ShortestDouble(c.b), ShortestDouble(c.a)});
    }
    case FieldKind::CURVE: {
        Json keys = Json::array();
        for (const Keyframe& key : slot.As<Curve>()->Keys()) {
            keys.push_back(Json::array({ShortestDouble(key.time), ShortestDouble(key.value),
                                        ShortestDouble(key.inTangent), ShortestDouble(key.outTangent)}));
        }
        return keys;
    }
    case FieldKind::TEMPLATE: {
        const TemplateRef& ref = *slot.As<TemplateRef>();
        // The path Items/MoneyItem is stored as "@Items/MoneyItem", the form that
        // ValueReader::ReadTemplate accepts; an empty reference becomes null.
        return ref.Empty() ? Json(nullptr) : Json("@" + ref.path);
    }
    case FieldKind::ENUM:
        // Stored as an integer, not as the name that ValueReader::ReadEnum expects.
        return static_cast<EnumSlot&>(slot).Index();
    case FieldKind::LIST: {
        auto& list = static_cast<ListSlot&>(slot);
        Json array = Json::array();
        for (std::size_t i = 0; i < list.Size(); ++i) {
            array.push_back(ToJsonValue(list.Element(i)));
        }
        return array;
    }
    case FieldKind::RECORD: {
        RecordObjectWriter writer;
        static_cast<RecordSlot&>(slot).Reflect(writer);
        // A member of a local is not moved implicitly on return, so the explicit move saves a deep
        // copy.
        return std::move(writer.object);
    }
    case FieldKind::REFERENCE:
    case FieldKind::CALL:
    case FieldKind::CALLS:
        break;
    }
    // With NDEBUG the assert is compiled out and such a field is stored as null.
    assert(false && "records hold plain values: references and calls cannot be stored");
    return nullptr;
}

} // namespace

std::string RecordWriter::WriteList(ListSlot& records) {
    return ToJsonValue(records).dump();
}

} // namespace engine
