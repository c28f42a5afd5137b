#pragma once

#include "engine/core/TemplateRef.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <string>

namespace engine {

class AuthoredCall;
class AuthoredCalls;

// What a reflected field holds. Visitors (loader, record reader and writer,
// scene browser) switch on it and cast the slot to the class that goes with the kind.
enum class FieldKind {
    // Plain values, held by ValueSlot<T>.
    BOOL,
    INT,
    FLOAT,
    STRING,
    VECTOR2,
    VECTOR3,
    ROTATION, // glm::quat, authored as Euler degrees
    COLOR,
    TEMPLATE,
    CALL,
    CALLS,
    CURVE, // keys or a preset name
    // A new value type adds its entry here, a ValueKindOf
    // specialization below or beside the type, and a case in each visitor.

    ENUM,      // EnumSlot
    REFERENCE, // ReferenceSlot
    LIST,      // ListSlot
    RECORD,    // RecordSlot
};

// The kind of a plain value type; undefined for types that are not plain values.
template <class T> struct ValueKindOf;

template <> struct ValueKindOf<bool> {
    static constexpr FieldKind Kind = FieldKind::BOOL;
};
template <> struct ValueKindOf<int> {
    static constexpr FieldKind Kind = FieldKind::INT;
};
template <> struct ValueKindOf<float> {
    static constexpr FieldKind Kind = FieldKind::FLOAT;
};
template <> struct ValueKindOf<std::string> {
    static constexpr FieldKind Kind = FieldKind::STRING;
};
template <> struct ValueKindOf<glm::vec2> {
    static constexpr FieldKind Kind = FieldKind::VECTOR2;
};
template <> struct ValueKindOf<glm::vec3> {
    static constexpr FieldKind Kind = FieldKind::VECTOR3;
};
template <> struct ValueKindOf<glm::quat> {
    static constexpr FieldKind Kind = FieldKind::ROTATION;
};
template <> struct ValueKindOf<Color> {
    static constexpr FieldKind Kind = FieldKind::COLOR;
};
template <> struct ValueKindOf<TemplateRef> {
    static constexpr FieldKind Kind = FieldKind::TEMPLATE;
};
template <> struct ValueKindOf<AuthoredCall> {
    static constexpr FieldKind Kind = FieldKind::CALL;
};
template <> struct ValueKindOf<AuthoredCalls> {
    static constexpr FieldKind Kind = FieldKind::CALLS;
};

template <> struct ValueKindOf<Curve> {
    static constexpr FieldKind Kind = FieldKind::CURVE;
};

template <class T>
concept PlainValue = requires { ValueKindOf<T>::Kind; };

} // namespace engine
