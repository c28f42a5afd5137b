#pragma once

#include "engine/core/Component.h"
#include "engine/navigation/NavBox.h"

#include <glm/vec3.hpp>

namespace engine {

// Marks a box the navmesh goes around: a box of `size`, centred on the object's
// origin and carried by its transform. Ground under its footprint (and as far
// below it as an agent is tall) is not walkable, and agents keep their radius
// away from it. Counted whether the object is active or not; a change takes
// effect at the next build.
class NavObstacle : public Component {
public:
    void Reflect(FieldVisitor& visitor) override;

    const glm::vec3& Size() const { return _size; }
    void SetSize(const glm::vec3& size) { _size = size; }
    NavBox WorldBox() const;

private:
    glm::vec3 _size{1.0f, 1.0f, 1.0f};
};

} // namespace engine
