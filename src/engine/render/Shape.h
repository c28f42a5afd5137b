#pragma once

#include "engine/core/Component.h"
#include "engine/data/EnumNames.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <array>
#include <string_view>
#include <vector>

namespace engine {

// The primitive meshes the renderer draws. Each is unit-sized around its centre
// (a box of 1 × 1 × 1, a sphere of diameter 1, a plane of 1 × 1 lying flat) and
// takes its size from `size` and the transform's scale. A cylinder is 1 high and
// 1 across, a cone has its point up; a capsule fills its size with round ends
// (a capsule of size 0.6 × 1.8 × 0.6 is 1.8 tall with caps 0.6 across); a quad
// stands upright in x and y, seen from in front (from −z).
enum class ShapePrimitive { BOX, SPHERE, CYLINDER, CAPSULE, CONE, PLANE, QUAD };

template <> struct EnumNames<ShapePrimitive> {
    static constexpr std::array<std::string_view, 7> names{"BOX",  "SPHERE", "CYLINDER", "CAPSULE",
                                                           "CONE", "PLANE",  "QUAD"};
};

// A visible model: one coloured primitive, placed by its object's transform and
// shifted by `offset` (local space, before scale) and stretched by `size`. An
// object shows as long as it is active in the hierarchy and the shape is enabled.
class Shape : public Component {
public:
    ~Shape() override;
    void Reflect(FieldVisitor& visitor) override;

    void OnEnable() override;
    void OnDisable() override;
    // Shapes that are enabled on active objects, in the order they were enabled:
    // the renderer draws these without walking the scene.
    static const std::vector<Shape*>& Enabled();

    ShapePrimitive Primitive() const { return _primitive; }
    void SetPrimitive(ShapePrimitive primitive) { _primitive = primitive; }
    engine::Color GetColor() const { return _color; }
    void SetColor(engine::Color color) { _color = color; }
    const Vector3& Size() const { return _size; }
    void SetSize(const Vector3& size) { _size = size; }
    const Vector3& Offset() const { return _offset; }
    void SetOffset(const Vector3& offset) { _offset = offset; }

private:
    static std::vector<Shape*>& EnabledList();

    ShapePrimitive _primitive = ShapePrimitive::BOX;
    engine::Color _color{1.0f, 1.0f, 1.0f, 1.0f};
    Vector3 _size{1.0f, 1.0f, 1.0f};
    Vector3 _offset{0.0f, 0.0f, 0.0f};
};

} // namespace engine
