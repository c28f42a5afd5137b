#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// An oriented box of `size` (full edge lengths) around the collider's centre.
class BoxCollider : public Collider {
public:
    const glm::vec3& Size() const { return _size; }
    void SetSize(const glm::vec3& size);

    void Reflect(FieldVisitor& visitor) override;

protected:
    void DescribeShape(ColliderShape& shape, const glm::vec3& scale) const override;

private:
    glm::vec3 _size{1.0f};
};

} // namespace engine
