#pragma once

#include "engine/core/TemplateRef.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// What the validate stage makes of a scene or template file, and all that the
// instantiate stage reads: plain data with every name looked up, every value
// converted and every reference turned into an index. A cached template is one
// of these, so an instance costs construction and field setting only.

struct PlanValue;
struct PlanField;

// A reference as positions within the plan being built.
struct PlanReference {
    enum class Kind { NONE, OBJECT, TRANSFORM, COMPONENT };
    Kind kind = Kind::NONE; // NONE: an empty reference (null in the file)
    int object = -1;
    int component = -1; // index among the object's components
};

struct PlanEnum {
    int index = 0;
};

struct PlanList {
    std::vector<PlanValue> items;
};

struct PlanRecord {
    std::vector<PlanField> fields;
};

struct PlanCall {
    PlanReference target; // always a component
    std::string method;
    std::vector<PlanValue> argument; // empty, or the one argument
};

struct PlanCalls {
    std::vector<PlanCall> calls;
};

struct PlanValue {
    std::variant<bool, int, float, std::string, glm::vec2, glm::vec3, glm::quat, Color, TemplateRef, Curve, PlanEnum,
                 PlanReference, PlanList, PlanRecord, PlanCall, PlanCalls>
        data;
};

// A field to set, by its position in the Reflect walk of its component or record.
struct PlanField {
    int ordinal = 0;
    std::string name;
    PlanValue value;
};

struct ComponentPlan {
    const ComponentRegistry::Entry* type = nullptr;
    std::vector<PlanField> fields; // by ordinal
};

struct ObjectPlan {
    std::string name;
    // Where it was written, "<file>:<JSON pointer>"; an object of a template
    // instance adds where in the template it comes from. For messages only.
    std::string source;
    int parent = -1; // index in the plan; -1 for a root
    bool active = true;
    std::string tag = "Untagged";
    int layer = 0;
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
    std::vector<ComponentPlan> components;
};

struct BuildPlan {
    std::string file;
    // Parents before their children, in file order; a template's root is object 0.
    std::vector<ObjectPlan> objects;
    // The file's own ids: where an enclosing file's overrides look first.
    std::map<std::string, int, std::less<>> ids;
};

} // namespace engine
