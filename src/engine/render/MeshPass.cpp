/*
 * Draws a list of shapes, sprites and particles with one shader and instanced calls. Create must
 * succeed first: it builds the program, finds its uniforms and uploads a mesh per ShapePrimitive,
 * stored at the enum's own value. Draw sets camera and light once, then draws opaque shapes with
 * depth writes, followed by blended ones that test depth without writing it. Each non-empty batch
 * goes through DrawInstances, which refills one shared instance buffer.
 */
#include "engine/render/MeshPass.h"

#include "engine/render/PrimitiveMesh.h"

#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>

#include <cstddef>

namespace engine {

namespace {

// GL takes the byte offset of a vertex attribute in the bound buffer as a pointer.
const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr): the API's convention
}

// Attribute slots: the mesh's own, then the instance's matrix columns and colour.
constexpr GLuint PositionSlot = 0;
constexpr GLuint NormalSlot = 1;
// The slot numbers must agree with the layout locations in the vertex shader. A matrix is passed
// as four vec4 columns, so the colour comes at 2 + 4 = 6.
constexpr GLuint ModelSlot = 2; // 2, 3, 4, 5
constexpr GLuint ColourSlot = 6;

// Example for the normals: a scale of (2, 1, 1) gives the cofactor diagonal (1, 2, 2), which is
// the inverse transpose (0.5, 1, 1) times the determinant 2. The direction is the same and the
// length is not, so the fragment shader normalises after interpolation.
const char* const VertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
layout(location = 6) in vec4 aColour;
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec4 vColour;
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    mat3 m = mat3(model);
    // The cofactor matrix turns normals as the inverse transpose does, up to
    // the determinant's size and sign; it costs three cross products per vertex
    // instead of an inverse, and stays right under uneven scale.
    mat3 cofactor = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    float handedness = dot(m[0], cross(m[1], m[2])) < 0.0 ? -1.0 : 1.0;
    vNormal = cofactor * aNormal * handedness;
    vColour = aColour;
    gl_Position = uViewProjection * model * vec4(aPosition, 1.0);
}
)";

// uLightDirection is the way the light travels, hence the minus, and should have unit length. With
// ambient 0.45 and white light, a face squarely lit gets 0.45 + 0.55 = 1, one at 60 degrees 0.45 +
// 0.55 * 0.5 = 0.725, and one turned away 0.45. uUnlit at 1 replaces all this with 1. Back faces
// flip the normal, so a two-sided mesh is lit on the side that is seen.
const char* const FragmentShader = R"(#version 330 core
in vec3 vNormal;
in vec4 vColour;
uniform vec3 uLightDirection;
uniform vec3 uLightColour;
uniform float uAmbient;
uniform float uUnlit;
out vec4 oColour;
void main() {
    vec3 normal = normalize(gl_FrontFacing ? vNormal : -vNormal);
    float facing = max(dot(normal, -uLightDirection), 0.0);
    // A face turned squarely to the light shows its authored colour.
    vec3 light = mix(vec3(uAmbient) + (1.0 - uAmbient) * facing * uLightColour, vec3(1.0), uUnlit);
    oColour = vec4(vColour.rgb * light, vColour.a);
}
)";

} // namespace

// The GL context must still be current here, and also for _program, whose own destructor runs
// after this body.
MeshPass::~MeshPass() {
    for (GpuMesh& mesh : _meshes) {
        glDeleteVertexArrays(1, &mesh.vertexArray);
        glDeleteBuffers(1, &mesh.vertices);
        glDeleteBuffers(1, &mesh.indices);
    }
    glDeleteBuffers(1, &_instanceBuffer);
}

Result<void, std::string> MeshPass::Create() {
    if (Result<void, std::string> built = _program.Create(VertexShader, FragmentShader); !built) {
        return built;
    }
    _viewProjectionLocation = _program.Uniform("uViewProjection");
    _lightDirectionLocation = _program.Uniform("uLightDirection");
    _lightColourLocation = _program.Uniform("uLightColour");
    _ambientLocation = _program.Uniform("uAmbient");
    _unlitLocation = _program.Uniform("uUnlit");
    glGenBuffers(1, &_instanceBuffer);
    for (std::size_t i = 0; i < _meshes.size(); ++i) {
        Upload(_meshes[i], static_cast<ShapePrimitive>(i));
    }
    return {};
}

void MeshPass::Upload(GpuMesh& mesh, ShapePrimitive primitive) {
    const PrimitiveMesh data = PrimitiveMesh::Build(primitive);
    // A count of 0 marks a mesh with nothing to draw; DrawInstances checks it and never binds the
    // vertex array that was not made.
    mesh.indexCount = static_cast<int>(data.indices.size());
    mesh.twoSided = data.twoSided;
    if (mesh.indexCount == 0) {
        return;
    }
    glGenVertexArrays(1, &mesh.vertexArray);
    // Bound first because the vertex array records the attribute setup and the index buffer that
    // follow. It must stay bound until both are done.
    glBindVertexArray(mesh.vertexArray);
    glGenBuffers(1, &mesh.vertices);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(PrimitiveMesh::Vertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(PositionSlot);
    glVertexAttribPointer(PositionSlot, 3, GL_FLOAT, GL_FALSE, sizeof(PrimitiveMesh::Vertex),
                          BufferOffset(offsetof(PrimitiveMesh::Vertex, position)));
    glEnableVertexAttribArray(NormalSlot);
    glVertexAttribPointer(NormalSlot, 3, GL_FLOAT, GL_FALSE, sizeof(PrimitiveMesh::Vertex),
                          BufferOffset(offsetof(PrimitiveMesh::Vertex, normal)));
    glGenBuffers(1, &mesh.indices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
    // The indices are 16 bits wide, matching GL_UNSIGNED_SHORT in the draw call, so a mesh can
    // address at most 65,536 vertices.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint16_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    // Covers slots 2 to 6, the four matrix columns and the colour. A divisor of 1 advances them
    // once per instance instead of once per vertex. Their pointers are left to DrawInstances,
    // where the instance buffer is bound.
    for (GLuint column = 0; column < 5; ++column) {
        glEnableVertexAttribArray(ModelSlot + column);
        glVertexAttribDivisor(ModelSlot + column, 1);
    }
    glBindVertexArray(0);
}

void MeshPass::DrawInstances(const GpuMesh& mesh, const std::vector<MeshInstance>& instances, Shading shading) {
    if (instances.empty() || mesh.indexCount == 0) {
        return;
    }
    glBindVertexArray(mesh.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    const std::size_t bytes = instances.size() * sizeof(MeshInstance);
    // A fresh store each time, so the driver never waits for the previous draw to
    // finish reading the old one.
    if (bytes > _instanceCapacity) {
        // Doubling leaves room to grow: a need of 8,000 bytes sets 16,000, and a later 12,000 fits
        // unchanged. The capacity never shrinks.
        _instanceCapacity = bytes * 2;
    }
    // Null data reserves the whole capacity without filling it; the next call writes just the
    // bytes in use.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_instanceCapacity), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instances.data());
    // glVertexAttribPointer captures the buffer bound at this moment, so _instanceBuffer must be
    // bound by now. Column 2, for instance, starts 2 * 16 = 32 bytes into the model matrix.
    for (GLuint column = 0; column < 4; ++column) {
        glVertexAttribPointer(ModelSlot + column, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                              BufferOffset(offsetof(MeshInstance, model) + column * sizeof(glm::vec4)));
    }
    glVertexAttribPointer(ColourSlot, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                          BufferOffset(offsetof(MeshInstance, color)));
    if (mesh.twoSided) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
    }
    glUniform1f(_unlitLocation, shading == Shading::UNLIT ? 1.0f : 0.0f);
    // The null pointer is a byte offset of 0 into the index buffer that the vertex array
    // remembers.
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_SHORT, nullptr,
                            static_cast<GLsizei>(instances.size()));
}

void MeshPass::Draw(const WorldDrawList& list, const Matrix4x4& viewProjection, const Lighting& lighting) {
    _program.Use();
    // GL_FALSE means no transposing: glm stores matrices by column, as GL expects.
    glUniformMatrix4fv(_viewProjectionLocation, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3fv(_lightDirectionLocation, 1, glm::value_ptr(lighting.direction));
    glUniform3fv(_lightColourLocation, 1, glm::value_ptr(lighting.colour));
    glUniform1f(_ambientLocation, lighting.ambient);

    // Our meshes turn clockwise seen from outside (left-handed world, see PrimitiveMesh).
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    // Opaque shapes go first so that their depth is in place to hide blended ones behind them.
    for (std::size_t i = 0; i < _meshes.size(); ++i) {
        DrawInstances(_meshes[i], list.Opaque(static_cast<ShapePrimitive>(i)), Shading::LIT);
    }

    glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage adds up: 0.5 drawn over 1 stays 0.5 + 0.5 = 1,
    // where the colour factors would give 0.25 + 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Blended shapes are still hidden by nearer opaque ones but do not hide each other, so
    // overlaps mix in the order they are drawn.
    glDepthMask(GL_FALSE);
    // Sprites lie on the ground at the ground's own height: pulled towards the
    // camera by a hair so the ground never shows through them.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.0f, -4.0f);
    DrawInstances(_meshes[static_cast<std::size_t>(ShapePrimitive::PLANE)], list.Sprites(), Shading::UNLIT);
    glDisable(GL_POLYGON_OFFSET_FILL);
    for (std::size_t i = 0; i < _meshes.size(); ++i) {
        DrawInstances(_meshes[i], list.Blended(static_cast<ShapePrimitive>(i)), Shading::LIT);
    }
    DrawInstances(_meshes[static_cast<std::size_t>(ShapePrimitive::BOX)], list.Particles(), Shading::LIT);

    // Depth writes must come back on, because clearing the depth buffer obeys this mask as well.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    // Unbound so that a later index buffer binding cannot change the last mesh's vertex array.
    glBindVertexArray(0);
}

} // namespace engine
