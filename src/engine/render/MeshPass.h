#pragma once

#include "engine/base/Result.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"
#include "engine/render/GlProgram.h"
#include "engine/render/WorldDrawList.h"

#include <array>
#include <string>
#include <vector>

namespace engine {

// How the world is lit this frame.
struct Lighting {
    Vector3 direction{0.0f, -1.0f, 0.0f}; // the way the light travels, unit length
    Vector3 colour{1.0f, 1.0f, 1.0f};     // colour times intensity
    float ambient = 0.45f;
};

// Draws a WorldDrawList: each primitive's mesh once per group as an instanced
// call, opaque things first, then ground sprites (unlit, over the ground), then
// everything see-through. The meshes are uploaded once; the instances are
// streamed every frame.
class MeshPass {
public:
    MeshPass() = default;
    ~MeshPass();
    MeshPass(const MeshPass&) = delete;
    MeshPass& operator=(const MeshPass&) = delete;

    // Needs a current context; fails with the build log when the shaders do not build.
    Result<void, std::string> Create();
    void Draw(const WorldDrawList& list, const Matrix4x4& viewProjection, const Lighting& lighting);

private:
    struct GpuMesh {
        unsigned vertexArray = 0;
        unsigned vertices = 0;
        unsigned indices = 0;
        int indexCount = 0;
        bool twoSided = false;
    };

    enum class Shading { LIT, UNLIT };

    void Upload(GpuMesh& mesh, ShapePrimitive primitive);
    void DrawInstances(const GpuMesh& mesh, const std::vector<MeshInstance>& instances, Shading shading);

    GlProgram _program;
    std::array<GpuMesh, WorldDrawList::MeshCount> _meshes{};
    unsigned _instanceBuffer = 0;
    std::size_t _instanceCapacity = 0;
    int _viewProjectionLocation = -1;
    int _lightDirectionLocation = -1;
    int _lightColourLocation = -1;
    int _ambientLocation = -1;
    int _unlitLocation = -1;
};

} // namespace engine
