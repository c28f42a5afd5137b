// Drawing the park at the logical 1080 x 1920 under the software rasteriser:
// 500 lit boxes and a HUD through our renderer (a whole engine frame, shown in
// the window when there is a display, else offscreen), beside the same 500
// boxes drawn with bare GL calls in the same run. Counters: frames per second,
// the renderer's own CPU time on the main thread (gathering, UI layout), the
// main thread's CPU time for the whole frame (our code plus the driver's share
// of it; the pixels are drawn by the rasteriser's worker threads).
//
//     xvfb-run -a -s "-screen 0 1280x1024x24" env SDL_VIDEODRIVER=x11 build/release/bench/bench_Render
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/platform/RenderSurface.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/EngineRuntime.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace {

// Both benchmarks share this count and the grid arithmetic of 25 columns by 20 rows; change them
// together or the two no longer draw the same boxes.
constexpr int Meshes = 500;
constexpr int Frames = 200;

// Counts only the time the calling thread spends on a processor, so sleeping, waiting and work in
// other threads add nothing. A reading of 2 s and 500,000,000 ns gives 2500 ms.
double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

// Returns null after marking the benchmark as skipped, so a caller only has to return. On success
// the surface's description becomes the label of the result.
std::unique_ptr<engine::RenderSurface> OpenSurface(benchmark::State& state) {
    engine::WindowRequest request;
    request.width = 540;
    request.height = 960;
    // With vsync on, the frame rate would be held to the display's refresh and say little about
    // the cost of drawing.
    request.vsync = false;
    // Only the presence of the variable is tested; its value is not looked at here.
    auto opened = std::getenv("DISPLAY") != nullptr ? engine::RenderSurface::OpenWindow(request)
                                                    : engine::RenderSurface::OpenOffscreen();
    if (!opened) {
        state.SkipWithError(opened.Error().c_str());
        return nullptr;
    }
    std::unique_ptr<engine::RenderSurface> surface = std::move(opened).Value();
    state.SetLabel(surface->Description());
    return surface;
}

// 500 boxes in a grid of 25 x 20 under a camera that sees them all, and a HUD
// of the kind the game shows: counters with labels, buttons, a progress bar,
// a radial cooldown.
std::string ParkScene() {
    // Every later piece brings its own leading comma, so the pieces can simply be appended to this
    // one.
    std::string objects = R"({"name": "Camera", "position": [0, 22, -26], "rotation": [40, 0, 0],
        "components": [{"type": "Camera", "fieldOfView": 60, "main": true}]},
        {"name": "Sun", "rotation": [50, 30, 0], "components": [{"type": "DirectionalLight"}]})";
    for (int i = 0; i < Meshes; ++i) {
        // Box 137 falls in column 12, row 5: x = 12 * 1.6 - 19.2 = 0, z = 5 * 1.6 - 12 = -4,
        // turned by 959 % 90 = 59 degrees. The whole grid spans x from -19.2 to 19.2 and z from
        // -12 to 18.4.
        const int column = i % 25;
        const int row = i / 25;
        objects += R"(, {"name": "Box", "position": [)" + std::to_string(column * 1.6f - 19.2f) + ", 0.5, " +
                   std::to_string(row * 1.6f - 12.0f) + R"(], "rotation": [0, )" + std::to_string(i * 7 % 90) +
                   R"(, 0], "components": [{"type": "Shape", "color": [0.8, 0.4, 0.2, 1]}]})";
    }
    std::string hud = R"(, {"name": "Hud", "components": [{"type": "Canvas"}], "children": [)";
    for (int i = 0; i < 6; ++i) {
        if (i > 0) {
            hud += ",";
        }
        // Three counters to a row, the second row 120 lower: counter 4 lands at x = 180 + 360 =
        // 540, y = 1800 - 120 = 1680.
        hud += R"({"name": "Counter", "position": [)" + std::to_string(180 + (i % 3) * 360) + ", " +
               std::to_string(1800 - (i / 3) * 120) + R"(, 0], "components": [
                   {"type": "UiRect", "size": [320, 100]}, {"type": "Image", "color": [0, 0, 0, 0.4]},
                   {"type": "Label", "text": "12 345", "fontSize": 56, "color": [1, 1, 1, 1]}]})";
    }
    // The last brackets of this text close the Hud's children and then the Hud itself, so nothing
    // can be added to the HUD after it.
    hud += R"(, {"name": "Buy", "position": [540, 300, 0], "components": [
                   {"type": "UiRect", "size": [420, 160]}, {"type": "Image", "color": [0.2, 0.7, 0.3, 1]},
                   {"type": "Button"}, {"type": "Label", "text": "UPGRADE 1.5K", "fontSize": 48}]},
               {"name": "Bar", "position": [540, 1550, 0], "components": [
                   {"type": "UiRect", "size": [700, 50]}, {"type": "Slider", "value": 0.6}]},
               {"name": "Cooldown", "position": [950, 500, 0], "components": [
                   {"type": "UiRect", "size": [140, 140]},
                   {"type": "Image", "sprite": "circle", "fillMethod": "RADIAL", "fillAmount": 0.4}]}]})";
    return R"({"objects": [)" + objects + hud + "]}";
}

void BM_render_park_500_meshes_and_hud(benchmark::State& state) {
    engine::Log::SetConsoleOutput(false);
    // Declared before the engine and so destroyed after it, because the renderer handed to the
    // engine draws on this surface.
    auto surface = OpenSurface(state);
    if (!surface) {
        return;
    }
    engine::Engine engine;
    engine::EngineRuntime runtime(engine, NESTWILD_ASSETS_DIR);
    auto created = engine::Renderer::Create(*surface, engine::Renderer::Schedule::EVERY_FRAME);
    if (!created) {
        state.SkipWithError(created.Error().c_str());
        return;
    }
    if (!runtime.LoadProjectSettings()) {
        state.SkipWithError("project settings");
        return;
    }
    // The reference is taken before the pointer is moved into the engine; the renderer itself does
    // not move, so it stays usable for Present and the timings.
    engine::Renderer& renderer = **created;
    engine.AddSystem(std::move(created).Value());
    if (auto built = runtime.Scenes().AddToActiveScene(engine, "park", ParkScene()); !built) {
        state.SkipWithError(built.Error().Text().c_str());
        return;
    }
    // The first frames load the font sizes and warm the shader caches.
    for (int i = 0; i < 5; ++i) {
        engine.Frame(1.0f / 60.0f);
        renderer.Present();
    }
    // Drains the drawing left over from the warm-up, which would otherwise be paid for by the
    // first timed frame.
    glFinish();
    double own = 0.0;
    double submit = 0.0;
    double cpu = 0.0;
    // Wall time runs across the whole loop, glFinish included, so the frame rate covers the
    // finished pixels while the CPU sums do not.
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        const double cpuStart = ThreadCpuMs();
        engine.Frame(1.0f / 60.0f);
        renderer.Present();
        cpu += ThreadCpuMs() - cpuStart;
        // Waiting for the pixels is the rasteriser's time, not the main thread's.
        glFinish();
        // The timings describe the latest frame only, so they are added up here after each one and
        // averaged at the end.
        own += renderer.LastTimings().ownMs;
        submit += renderer.LastTimings().submitMs;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Turns sums into per-frame means: 200 frames in 4 s give 50 fps, and 600 ms of CPU time over
    // them gives 3 ms a frame.
    const auto frames = static_cast<double>(state.iterations());
    state.counters["fps"] = frames / seconds;
    state.counters["renderer_own_cpu_ms"] = own / frames;
    state.counters["gl_submit_ms"] = submit / frames;
    state.counters["main_thread_cpu_ms"] = cpu / frames;
    // Taken from the last frame alone, not averaged.
    state.counters["instances"] = renderer.LastTimings().instances;
}
// The fixed iteration count stops the library from choosing its own, so both benchmarks average
// over the same number of frames.
BENCHMARK(BM_render_park_500_meshes_and_hud)->Iterations(Frames)->Unit(benchmark::kMillisecond);

// The matrix attribute takes four locations, 2 to 5, one for each column. Turning the normal by
// its upper 3 x 3 part is enough because the models only rotate and move; uneven scaling would
// need the inverse transpose.
const char* const RawVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 aModel;
uniform mat4 uViewProjection;
out vec3 vNormal;
void main() { vNormal = mat3(aModel) * aNormal; gl_Position = uViewProjection * aModel * vec4(aPosition, 1.0); }
)";
// Light is 0.45 everywhere plus up to 0.55 by the angle to a fixed direction. A normal pointing
// straight up has a dot product of 0.8, so its factor is 0.45 + 0.44 = 0.89.
const char* const RawFragment = R"(#version 330 core
in vec3 vNormal;
out vec4 oColour;
void main() { oColour = vec4(vec3(0.8, 0.4, 0.2) * (0.45 + 0.55 * max(dot(normalize(vNormal), vec3(0.3, 0.8, -0.5)), 0.0)), 1.0); }
)";

// Needs a current GL context. The caller owns the program and deletes it.
GLuint RawProgram() {
    auto compile = [](GLenum stage, const char* source) {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        return shader;
    };
    const GLuint program = glCreateProgram();
    glAttachShader(program, compile(GL_VERTEX_SHADER, RawVertex));
    glAttachShader(program, compile(GL_FRAGMENT_SHADER, RawFragment));
    glLinkProgram(program);
    return program;
}

// The floor: the same 500 boxes with bare GL, one instanced call into a
// framebuffer of the same size, the matrices uploaded every frame, no HUD.
void BM_raw_gl_500_instanced_boxes(benchmark::State& state) {
    auto surface = OpenSurface(state);
    if (!surface) {
        return;
    }
    // Colour and depth get storage of their own at 1080 x 1920, so the size of the window does not
    // change how many pixels are drawn. The framebuffer stays bound for the whole run.
    GLuint framebuffer = 0;
    GLuint buffers[2] = {};
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glGenRenderbuffers(2, buffers);
    glBindRenderbuffer(GL_RENDERBUFFER, buffers[0]);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, 1080, 1920);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, buffers[0]);
    glBindRenderbuffer(GL_RENDERBUFFER, buffers[1]);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, 1080, 1920);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, buffers[1]);

    const engine::PrimitiveMesh box = engine::PrimitiveMesh::Build(engine::ShapePrimitive::BOX);
    GLuint vertexArray = 0;
    GLuint meshBuffers[3] = {};
    glGenVertexArrays(1, &vertexArray);
    // The vertex array records the attribute layouts and the index buffer bound below, so it has
    // to be bound first and stay bound for the draw.
    glBindVertexArray(vertexArray);
    glGenBuffers(3, meshBuffers);
    glBindBuffer(GL_ARRAY_BUFFER, meshBuffers[0]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(box.vertices.size() * sizeof(box.vertices[0])),
                 box.vertices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(box.vertices[0]), nullptr);
    glEnableVertexAttribArray(1);
    // The normal starts 12 bytes into the vertex, after the three 4-byte floats of the position.
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(box.vertices[0]), reinterpret_cast<void*>(12));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, meshBuffers[1]);
    // Two bytes an index, which must agree with the GL_UNSIGNED_SHORT of the draw call.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(box.indices.size() * 2), box.indices.data(),
                 GL_STATIC_DRAW);
    std::vector<glm::mat4> models;
    for (int i = 0; i < Meshes; ++i) {
        const glm::vec3 at{(i % 25) * 1.6f - 19.2f, 0.5f, (i / 25) * 1.6f - 12.0f};
        // The rotation applies first and the move second, so each box turns about its own centre.
        // Position and angle follow the same formulas as the scene text.
        models.push_back(glm::rotate(glm::translate(glm::mat4(1.0f), at), glm::radians(float(i * 7 % 90)), {0, 1, 0}));
    }
    // This buffer must remain the bound array buffer after the setup: the attribute pointers below
    // capture it, and the upload in the timed loop refills whichever one is bound.
    glBindBuffer(GL_ARRAY_BUFFER, meshBuffers[2]);
    // A matrix is fed as four vec4 attributes, each 16 bytes after the one before: column 3 goes
    // to location 5 at byte 48.
    for (GLuint column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(2 + column);
        glVertexAttribPointer(2 + column, 4, GL_FLOAT, GL_FALSE, sizeof(glm::mat4),
                              reinterpret_cast<void*>(column * sizeof(glm::vec4)));
        // Moves on once per instance instead of once per vertex, so all vertices of a box read the
        // same matrix.
        glVertexAttribDivisor(2 + column, 1);
    }
    const GLuint program = RawProgram();
    // Has to come before the uniform is set, since glUniformMatrix4fv writes to the program in
    // use.
    glUseProgram(program);
    // The view is the inverse of the camera's pose, built from the position and pitch that the
    // scene text gives its camera.
    const glm::mat4 view = glm::inverse(glm::translate(glm::mat4(1.0f), {0.0f, 22.0f, -26.0f}) *
                                        glm::mat4_cast(glm::quat(glm::radians(glm::vec3(40.0f, 0.0f, 0.0f)))));
    const glm::mat4 viewProjection =
        glm::perspectiveLH_NO(glm::radians(60.0f), 1080.0f / 1920.0f, 0.3f, 1000.0f) * view;
    glUniformMatrix4fv(glGetUniformLocation(program, "uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    // Triangles that wind clockwise on screen count as the front; with culling on, the others are
    // dropped.
    glFrontFace(GL_CW);
    glViewport(0, 0, 1080, 1920);
    double cpu = 0.0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        const double cpuStart = ThreadCpuMs();
        glClearColor(0.55f, 0.78f, 0.93f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        // Uploads 500 matrices of 64 bytes, 32,000 bytes a frame. Replacing the whole store lets
        // the driver hand out new memory instead of waiting for a draw that still reads the old.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(models.size() * sizeof(glm::mat4)), models.data(),
                     GL_STREAM_DRAW);
        // The null pointer means byte offset 0 in the bound index buffer.
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(box.indices.size()), GL_UNSIGNED_SHORT, nullptr,
                                Meshes);
        cpu += ThreadCpuMs() - cpuStart;
        // Outside the CPU measurement but inside the wall time, as in the renderer's benchmark, so
        // the two sets of counters can be compared.
        glFinish();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.counters["fps"] = static_cast<double>(state.iterations()) / seconds;
    state.counters["main_thread_cpu_ms"] = cpu / static_cast<double>(state.iterations());
    // The GL objects are deleted while the surface is still open; it closes only when the function
    // returns.
    glDeleteProgram(program);
    glDeleteBuffers(3, meshBuffers);
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteRenderbuffers(2, buffers);
    glDeleteFramebuffers(1, &framebuffer);
}
BENCHMARK(BM_raw_gl_500_instanced_boxes)->Iterations(Frames)->Unit(benchmark::kMillisecond);

} // namespace
