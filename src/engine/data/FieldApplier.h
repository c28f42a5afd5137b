#pragma once

#include "engine/data/BuildPlan.h"
#include "engine/data/FieldVisitor.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace engine {

class Object;
class SceneObject;

// Sets the planned fields of one component (or record) of an instance being
// built. References are plan positions, resolved against the instance's objects,
// which all exist by the time fields are set.
class FieldApplier final : public FieldVisitor {
public:
    FieldApplier(const std::vector<PlanField>& fields, const std::vector<SceneObject*>& objects)
        : _fields(fields), _objects(objects) {}

    // Writes one planned value into a slot of the matching kind.
    static void Apply(const PlanValue& value, FieldSlot& slot, const std::vector<SceneObject*>& objects);
    static Object* Resolve(const PlanReference& reference, const std::vector<SceneObject*>& objects);

protected:
    void VisitField(std::string_view name, FieldSlot& slot) override;

private:
    const std::vector<PlanField>& _fields;
    const std::vector<SceneObject*>& _objects;
    int _ordinal = 0;
    std::size_t _next = 0;
};

} // namespace engine
