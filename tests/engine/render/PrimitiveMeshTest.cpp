#include "engine/render/PrimitiveMesh.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace engine {
namespace {

struct MeshCase {
    ShapePrimitive primitive;
    bool closed;
    // Of a closed mesh: the faceted shape's volume, a little under the smooth one's.
    float volume;
};

void PrintTo(const MeshCase& meshCase, std::ostream* out) {
    *out << EnumNames<ShapePrimitive>::names[static_cast<std::size_t>(meshCase.primitive)];
}

class PrimitiveMeshTest : public ::testing::TestWithParam<MeshCase> {};

// Every face is wound to face outwards, which the renderer's culling relies on,
// every normal points out, every vertex lies in the unit box around the centre,
// and a closed mesh encloses the volume it should (a face turned inside out
// would subtract from it).
TEST_P(PrimitiveMeshTest, FacesPointOutwardsWithinTheUnitBox) {
    const MeshCase& meshCase = GetParam();
    const PrimitiveMesh mesh = PrimitiveMesh::Build(meshCase.primitive);
    ASSERT_FALSE(mesh.indices.empty());
    ASSERT_EQ(mesh.indices.size() % 3, 0u);
    EXPECT_EQ(mesh.twoSided, !meshCase.closed);
    for (const auto& vertex : mesh.vertices) {
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_LE(std::abs(vertex.position[axis]), 0.5f + 1e-5f);
        }
        EXPECT_NEAR(glm::length(vertex.normal), 1.0f, 1e-4f);
    }
    float volume = 0.0f;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        ASSERT_LT(mesh.indices[i + 2], mesh.vertices.size());
        const auto& a = mesh.vertices[mesh.indices[i]];
        const auto& b = mesh.vertices[mesh.indices[i + 1]];
        const auto& c = mesh.vertices[mesh.indices[i + 2]];
        const glm::vec3 facing = glm::cross(b.position - a.position, c.position - a.position);
        volume += glm::dot(a.position, glm::cross(b.position, c.position)) / 6.0f;
        if (glm::length(facing) < 1e-7f) {
            continue; // the cone's point
        }
        const glm::vec3 normals = a.normal + b.normal + c.normal;
        EXPECT_GT(glm::dot(facing, normals), 0.0f) << "triangle " << i / 3 << " is wound against its normals";
        if (meshCase.closed) {
            const glm::vec3 centroid = (a.position + b.position + c.position) / 3.0f;
            EXPECT_GT(glm::dot(facing, centroid), 0.0f) << "triangle " << i / 3 << " faces inwards";
        }
    }
    if (meshCase.closed) {
        EXPECT_NEAR(volume, meshCase.volume, meshCase.volume * 0.03f);
    }
}

const float Pi = glm::pi<float>();

INSTANTIATE_TEST_SUITE_P(Primitives, PrimitiveMeshTest,
                         ::testing::Values(MeshCase{ShapePrimitive::BOX, true, 1.0f},
                                           MeshCase{ShapePrimitive::SPHERE, true, Pi / 6.0f},
                                           MeshCase{ShapePrimitive::CYLINDER, true, Pi / 4.0f},
                                           MeshCase{ShapePrimitive::CONE, true, Pi / 12.0f},
                                           MeshCase{ShapePrimitive::PLANE, false, 0.0f},
                                           MeshCase{ShapePrimitive::QUAD, false, 0.0f}));

TEST(PrimitiveMeshFacing, PlanesFaceUpAndQuadsFaceTheViewerInFront) {
    EXPECT_EQ(PrimitiveMesh::Build(ShapePrimitive::PLANE).vertices[0].normal, glm::vec3(0.0f, 1.0f, 0.0f));
    EXPECT_EQ(PrimitiveMesh::Build(ShapePrimitive::QUAD).vertices[0].normal, glm::vec3(0.0f, 0.0f, -1.0f));
    EXPECT_TRUE(PrimitiveMesh::Build(ShapePrimitive::CAPSULE).indices.empty()) << "drawn from spheres and a cylinder";
}

} // namespace
} // namespace engine
