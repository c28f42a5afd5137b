#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace engine {

// Sunlight: parallel rays along its object's forward axis. Shapes are shaded by
// how squarely they face it, plus an ambient share so that faces turned away
// are dim, not black. The first enabled light is the one that shines; with none
// the renderer uses a sun from above and behind the camera's usual position.
class DirectionalLight : public Component {
public:
    ~DirectionalLight() override;
    void Reflect(FieldVisitor& visitor) override;
    void OnEnable() override;
    void OnDisable() override;

    engine::Color GetColor() const { return _color; }
    float Intensity() const { return _intensity; }
    // How lit a face turned away from the light still is, 0 to 1.
    float Ambient() const { return _ambient; }
    // The way the light travels (unit length).
    Vector3 Direction() const;

    // The light that shines now, or null.
    static const DirectionalLight* Active();

private:
    static std::vector<DirectionalLight*>& EnabledList();

    engine::Color _color{1.0f, 1.0f, 1.0f, 1.0f};
    float _intensity = 1.0f;
    float _ambient = 0.45f;
};

} // namespace engine
