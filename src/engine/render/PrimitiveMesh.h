#pragma once

#include "engine/render/Shape.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

namespace engine {

// The triangles of one primitive, unit-sized around the origin, with a normal per
// vertex. Triangles are wound so that, seen from outside, they turn clockwise in
// our left-handed world (the renderer culls with glFrontFace(GL_CW)). A capsule
// has no mesh of its own: it is drawn as a cylinder and two spheres.
struct PrimitiveMesh {
    struct Vertex {
        glm::vec3 position;
        glm::vec3 normal;
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;

    // Planes and quads have one face; the renderer shows it from both sides.
    bool twoSided = false;

    static PrimitiveMesh Build(ShapePrimitive primitive);
};

} // namespace engine
