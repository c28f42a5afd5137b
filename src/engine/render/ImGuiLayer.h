#pragma once

#include "engine/render/FontLibrary.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct ImGuiContext;
struct ImDrawList;

namespace engine {

// Dear ImGui for one renderer: its context, its OpenGL3 backend, the font atlas
// and its input. ImGui's own window backend is not used: it polls the window
// library's mouse and would never see scripted presses. Instead every frame
// takes the pointer and keys from the engine's input layer, so a script and a
// player drive ImGui alike; typed text and the wheel come from the window.
class ImGuiLayer {
public:
    // With `withBackend` false nothing touches GL (tests of the drawing on the CPU).
    ImGuiLayer(const std::filesystem::path& fontFile, bool withBackend);
    ~ImGuiLayer();
    ImGuiLayer(const ImGuiLayer&) = delete;
    ImGuiLayer& operator=(const ImGuiLayer&) = delete;

    FontLibrary& Fonts() { return *_fonts; }

    // Before a frame: adds missing sizes to the atlas and uploads it again if it changed.
    void RequireFontSize(int pixelSize);
    void AddText(std::string_view utf8);
    void AddWheel(float steps) { _wheel += steps; }

    // Opens a frame over the logical screen with the engine's input of this frame.
    void BeginFrame(float deltaSeconds);
    // Under every ImGui window, over the 3D scene.
    ImDrawList& Background();
    // Closes the frame and, with the backend, draws it into the bound framebuffer.
    void EndFrame();
    // Whether ImGui's own windows (the scene browser) are under the pointer.
    bool WantsPointer() const;

    static constexpr int BrowserFontSize = 26;

private:
    ImGuiContext* _context = nullptr;
    bool _backend;
    // The backend makes its GL objects in its first frame; until then there is no
    // atlas texture to replace.
    bool _backendReady = false;
    std::unique_ptr<FontLibrary> _fonts;
    std::string _typed;
    float _wheel = 0.0f;
};

} // namespace engine
