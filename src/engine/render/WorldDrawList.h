#pragma once

#include "engine/math/Color.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/Shape.h"

#include <glm/mat4x4.hpp>

#include <array>
#include <cstddef>
#include <vector>

namespace engine {

// One copy of a mesh to draw: where it is and its colour, laid out as the GPU
// reads it (four matrix columns, then RGBA).
struct MeshInstance {
    glm::mat4 model;
    Color color;
};
static_assert(sizeof(MeshInstance) == 20 * sizeof(float), "instances are streamed to the GPU as they are");

// Everything of the 3D world that one frame draws, gathered from the enabled
// shapes, ground sprites and playing particle effects (each keeps a list of its
// enabled members, so nothing walks the scene). Instances are grouped by mesh,
// so each mesh is one instanced draw call. The lists keep their memory from
// frame to frame: gathering allocates nothing once the scene has settled.
class WorldDrawList {
public:
    static constexpr std::size_t MeshCount = 7;

    void Collect();

    // Opaque copies of a primitive's mesh (a capsule is drawn as a cylinder and
    // two spheres, so CAPSULE itself stays empty).
    const std::vector<MeshInstance>& Opaque(ShapePrimitive primitive) const { return _opaque[Index(primitive)]; }
    // See-through copies (alpha below 1), drawn after everything opaque.
    const std::vector<MeshInstance>& Blended(ShapePrimitive primitive) const { return _blended[Index(primitive)]; }
    // Ground sprites as flat planes, drawn unlit over the ground.
    const std::vector<MeshInstance>& Sprites() const { return _sprites; }
    // Particles as small boxes, see-through as they fade.
    const std::vector<MeshInstance>& Particles() const { return _particles; }

    std::size_t InstanceCount() const;

private:
    static std::size_t Index(ShapePrimitive primitive) { return static_cast<std::size_t>(primitive); }

    void Clear();
    void AddShape(const Shape& shape);
    void AddInstance(ShapePrimitive primitive, const glm::mat4& model, const Color& color);
    void AddSprites();
    void AddParticles();

    std::array<std::vector<MeshInstance>, MeshCount> _opaque;
    std::array<std::vector<MeshInstance>, MeshCount> _blended;
    std::vector<MeshInstance> _sprites;
    std::vector<MeshInstance> _particles;
    std::vector<ParticleBurst::Particle> _burst;
};

} // namespace engine
