#pragma once

#include "TestComponents.h"

#include "engine/data/FieldVisitor.h"

#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace datatest {

// A stored record with a field of every kind a record may hold, a nested list
// of records included: what the record tests and the record fuzzer read and write.
struct StackRecord {
    std::string name = "stack";
    int count = 1;
    float weight = 1.5f;
    bool open = false;
    ResourceType type = ResourceType::BOX;
    std::vector<int> levels;
    glm::vec3 spot{0.0f};
    std::vector<StackSlot> slots;

    void Reflect(engine::FieldVisitor& v) {
        v.Field("name", name);
        v.Field("count", count);
        v.Field("weight", weight);
        v.Field("open", open);
        v.Field("type", type);
        v.Field("levels", levels);
        v.Field("spot", spot);
        v.Field("slots", slots);
    }
};

} // namespace datatest
