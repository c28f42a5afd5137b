#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <array>
#include <vector>

namespace engine {

// A flat tinted quad lying on the ground (zone outlines, target rings): `size`
// spans the object's own x and z, centred on its position.
class WorldSprite : public Component {
public:
    ~WorldSprite() override;
    void Reflect(FieldVisitor& visitor) override;
    void OnEnable() override;
    void OnDisable() override;
    // Sprites enabled on active objects, for the renderer (no scene walk per frame).
    static const std::vector<WorldSprite*>& Enabled();

    engine::Color Color() const { return _color; }
    void SetColor(engine::Color color) { _color = color; }
    Vector2 Size() const { return _size; }
    void SetSize(Vector2 size) { _size = size; }

    // World corners for the renderer, in the order of UiQuad (-x -z, +x -z, +x +z, -x +z of the object).
    std::array<Vector3, 4> WorldCorners() const;

private:
    static std::vector<WorldSprite*>& EnabledList();

    engine::Color _color{1.0f, 1.0f, 1.0f, 1.0f};
    Vector2 _size{1.0f, 1.0f};
};

} // namespace engine
