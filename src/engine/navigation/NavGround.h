#pragma once

#include "engine/core/Component.h"
#include "engine/navigation/NavBox.h"

#include <glm/vec3.hpp>

namespace engine {

// Marks walkable ground for the navmesh: a solid box of `size`, centred on the
// object's origin and carried by its transform. Agents walk on its top face (the
// sides and the underside are too steep). Counted whether the object is active or
// not; a change takes effect at the next build.
class NavGround : public Component {
public:
    void Reflect(FieldVisitor& visitor) override;

    const glm::vec3& Size() const { return _size; }
    void SetSize(const glm::vec3& size) { _size = size; }
    NavBox WorldBox() const;

private:
    glm::vec3 _size{10.0f, 0.1f, 10.0f};
};

} // namespace engine
