#include "engine/render/PrimitiveMesh.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <cmath>
#include <utility>

namespace engine {

namespace {

// Round shapes: enough facets to look round on a phone screen, few enough that
// five hundred of them cost the software rasteriser little.
constexpr int RoundSegments = 24;
constexpr int SphereRings = 12;

using Vertex = PrimitiveMesh::Vertex;

std::uint16_t Add(PrimitiveMesh& mesh, glm::vec3 position, glm::vec3 normal) {
    mesh.vertices.push_back({position, normal});
    return static_cast<std::uint16_t>(mesh.vertices.size() - 1);
}

// Two triangles over a, b, c, d given in the turn that is clockwise seen from outside.
void AddQuad(PrimitiveMesh& mesh, std::uint16_t a, std::uint16_t b, std::uint16_t c, std::uint16_t d) {
    mesh.indices.insert(mesh.indices.end(), {a, b, c, a, c, d});
}

// One flat square face around `centre`, facing `normal`, spanned by the half
// extents `right` and `up` (given in either order).
void AddFace(PrimitiveMesh& mesh, glm::vec3 centre, glm::vec3 normal, glm::vec3 right, glm::vec3 up) {
    if (glm::dot(glm::cross(right, up), normal) < 0.0f) {
        std::swap(right, up);
    }
    const auto a = Add(mesh, centre - right - up, normal);
    const auto b = Add(mesh, centre + right - up, normal);
    const auto c = Add(mesh, centre + right + up, normal);
    const auto d = Add(mesh, centre - right + up, normal);
    // (b - a) × (d - a) now points along the normal: towards a viewer outside,
    // which in a left-handed frame reads as a clockwise turn on the screen.
    AddQuad(mesh, a, b, c, d);
}

PrimitiveMesh Box() {
    PrimitiveMesh mesh;
    const glm::vec3 x{0.5f, 0.0f, 0.0f};
    const glm::vec3 y{0.0f, 0.5f, 0.0f};
    const glm::vec3 z{0.0f, 0.0f, 0.5f};
    AddFace(mesh, x, glm::normalize(x), z, y);
    AddFace(mesh, -x, -glm::normalize(x), y, z);
    AddFace(mesh, y, glm::normalize(y), x, z);
    AddFace(mesh, -y, -glm::normalize(y), z, x);
    AddFace(mesh, z, glm::normalize(z), y, x);
    AddFace(mesh, -z, -glm::normalize(z), x, y);
    return mesh;
}

glm::vec3 Around(int segment, float radius, float y) {
    const float angle = glm::two_pi<float>() * static_cast<float>(segment) / static_cast<float>(RoundSegments);
    return {std::cos(angle) * radius, y, std::sin(angle) * radius};
}

PrimitiveMesh Sphere() {
    PrimitiveMesh mesh;
    for (int ring = 0; ring <= SphereRings; ++ring) {
        const float polar = glm::pi<float>() * static_cast<float>(ring) / static_cast<float>(SphereRings);
        for (int segment = 0; segment <= RoundSegments; ++segment) {
            const glm::vec3 direction = Around(segment, std::sin(polar), std::cos(polar));
            Add(mesh, direction * 0.5f, direction);
        }
    }
    const int row = RoundSegments + 1;
    for (int ring = 0; ring < SphereRings; ++ring) {
        for (int segment = 0; segment < RoundSegments; ++segment) {
            const auto a = static_cast<std::uint16_t>(ring * row + segment);
            const auto b = static_cast<std::uint16_t>(a + 1);
            const auto c = static_cast<std::uint16_t>(a + row + 1);
            const auto d = static_cast<std::uint16_t>(a + row);
            // Rings run from the top down and segments turn from +x towards +z.
            AddQuad(mesh, a, b, c, d);
        }
    }
    return mesh;
}

// A disc at height y facing up or down.
void AddDisc(PrimitiveMesh& mesh, float y, bool facingUp) {
    const glm::vec3 normal{0.0f, facingUp ? 1.0f : -1.0f, 0.0f};
    const auto centre = Add(mesh, {0.0f, y, 0.0f}, normal);
    const auto first = static_cast<std::uint16_t>(mesh.vertices.size());
    for (int segment = 0; segment <= RoundSegments; ++segment) {
        Add(mesh, Around(segment, 0.5f, y), normal);
    }
    for (int segment = 0; segment < RoundSegments; ++segment) {
        const auto a = static_cast<std::uint16_t>(first + segment);
        const auto b = static_cast<std::uint16_t>(a + 1);
        if (facingUp) {
            mesh.indices.insert(mesh.indices.end(), {centre, b, a});
        } else {
            mesh.indices.insert(mesh.indices.end(), {centre, a, b});
        }
    }
}

// The round side from `bottom` (radius `bottomRadius`) to `top` (radius `topRadius`).
void AddSide(PrimitiveMesh& mesh, float bottom, float bottomRadius, float top, float topRadius) {
    const float slope = (bottomRadius - topRadius) / (top - bottom);
    const auto first = static_cast<std::uint16_t>(mesh.vertices.size());
    for (int segment = 0; segment <= RoundSegments; ++segment) {
        const glm::vec3 outward = Around(segment, 1.0f, 0.0f);
        const glm::vec3 normal = glm::normalize(glm::vec3(outward.x, slope, outward.z));
        Add(mesh, Around(segment, bottomRadius, bottom), normal);
        Add(mesh, Around(segment, topRadius, top), normal);
    }
    for (int segment = 0; segment < RoundSegments; ++segment) {
        const auto bottomA = static_cast<std::uint16_t>(first + segment * 2);
        const auto topA = static_cast<std::uint16_t>(bottomA + 1);
        const auto bottomB = static_cast<std::uint16_t>(bottomA + 2);
        const auto topB = static_cast<std::uint16_t>(bottomA + 3);
        AddQuad(mesh, bottomA, topA, topB, bottomB);
    }
}

PrimitiveMesh Cylinder() {
    PrimitiveMesh mesh;
    AddSide(mesh, -0.5f, 0.5f, 0.5f, 0.5f);
    AddDisc(mesh, 0.5f, true);
    AddDisc(mesh, -0.5f, false);
    return mesh;
}

PrimitiveMesh Cone() {
    PrimitiveMesh mesh;
    // Each segment keeps its own normal at the tip, so the side shades smoothly
    // around and the point stays sharp.
    AddSide(mesh, -0.5f, 0.5f, 0.5f, 0.0f);
    AddDisc(mesh, -0.5f, false);
    return mesh;
}

PrimitiveMesh Plane() {
    PrimitiveMesh mesh;
    AddFace(mesh, {0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {0.5f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.5f});
    mesh.twoSided = true;
    return mesh;
}

PrimitiveMesh Quad() {
    PrimitiveMesh mesh;
    AddFace(mesh, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -1.0f}, {0.0f, 0.5f, 0.0f}, {0.5f, 0.0f, 0.0f});
    mesh.twoSided = true;
    return mesh;
}

} // namespace

PrimitiveMesh PrimitiveMesh::Build(ShapePrimitive primitive) {
    switch (primitive) {
    case ShapePrimitive::BOX:
        return Box();
    case ShapePrimitive::SPHERE:
        return Sphere();
    case ShapePrimitive::CYLINDER:
        return Cylinder();
    case ShapePrimitive::CONE:
        return Cone();
    case ShapePrimitive::PLANE:
        return Plane();
    case ShapePrimitive::QUAD:
        return Quad();
    case ShapePrimitive::CAPSULE:
        break;
    }
    return {};
}

} // namespace engine
