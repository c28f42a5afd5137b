#include "engine/render/ImGuiLayer.h"

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/input/Key.h"

#include <imgui.h>
#include <imgui_impl_opengl3.h>

#include <algorithm>
#include <utility>

namespace engine {

namespace {

// ImGui reads keys by index; the engine's key numbers serve as those indices.
void MapKeys(ImGuiIO& io) {
    io.KeyMap[ImGuiKey_Tab] = static_cast<int>(Key::TAB);
    io.KeyMap[ImGuiKey_LeftArrow] = static_cast<int>(Key::LEFT);
    io.KeyMap[ImGuiKey_RightArrow] = static_cast<int>(Key::RIGHT);
    io.KeyMap[ImGuiKey_UpArrow] = static_cast<int>(Key::UP);
    io.KeyMap[ImGuiKey_DownArrow] = static_cast<int>(Key::DOWN);
    io.KeyMap[ImGuiKey_Delete] = static_cast<int>(Key::DELETE);
    io.KeyMap[ImGuiKey_Backspace] = static_cast<int>(Key::BACKSPACE);
    io.KeyMap[ImGuiKey_Space] = static_cast<int>(Key::SPACE);
    io.KeyMap[ImGuiKey_Enter] = static_cast<int>(Key::RETURN);
    io.KeyMap[ImGuiKey_Escape] = static_cast<int>(Key::ESCAPE);
    io.KeyMap[ImGuiKey_A] = static_cast<int>(Key::A);
    io.KeyMap[ImGuiKey_C] = static_cast<int>(Key::C);
    io.KeyMap[ImGuiKey_V] = static_cast<int>(Key::V);
    io.KeyMap[ImGuiKey_X] = static_cast<int>(Key::X);
    io.KeyMap[ImGuiKey_Y] = static_cast<int>(Key::Y);
    io.KeyMap[ImGuiKey_Z] = static_cast<int>(Key::Z);
}

} // namespace

ImGuiLayer::ImGuiLayer(const std::filesystem::path& fontFile, bool withBackend) : _backend(withBackend) {
    IMGUI_CHECKVERSION();
    _context = ImGui::CreateContext();
    ImGui::SetCurrentContext(_context);
    ImGuiIO& io = ImGui::GetIO();
    // Nothing of ImGui's is saved between runs.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    io.DisplaySize = ImVec2(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    MapKeys(io);
    ImGui::StyleColorsDark();
    // The logical screen is a phone's: twice a desktop's density.
    ImGui::GetStyle().ScaleAllSizes(2.0f);
    _fonts = std::make_unique<FontLibrary>(*io.Fonts, fontFile);
    // The first font is ImGui's default, which its own windows use.
    _fonts->Require(BrowserFontSize);
    if (_backend) {
        ImGui_ImplOpenGL3_Init("#version 330 core");
    }
}

ImGuiLayer::~ImGuiLayer() {
    ImGui::SetCurrentContext(_context);
    if (_backend) {
        ImGui_ImplOpenGL3_Shutdown();
    }
    ImGui::DestroyContext(_context);
}

void ImGuiLayer::RequireFontSize(int pixelSize) {
    ImGui::SetCurrentContext(_context);
    if (_fonts->Require(pixelSize) && _backendReady) {
        // The backend made its texture from the old atlas; a new one replaces it.
        ImGui_ImplOpenGL3_DestroyFontsTexture();
        ImGui_ImplOpenGL3_CreateFontsTexture();
    }
}

void ImGuiLayer::AddText(std::string_view utf8) {
    _typed.append(utf8);
}

void ImGuiLayer::BeginFrame(float deltaSeconds) {
    ImGui::SetCurrentContext(_context);
    if (_backend) {
        ImGui_ImplOpenGL3_NewFrame();
        _backendReady = true;
    }
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    io.DisplayFramebufferScale = ImVec2(1.0f, 1.0f);
    // ImGui refuses a frame of no time (a paused game still draws).
    io.DeltaTime = std::max(deltaSeconds, 1e-4f);

    const InputState& input = Input::State();
    const Vector2 pointer = input.PointerPosition();
    io.MousePos = ImVec2(pointer.x, static_cast<float>(Screen::Height()) - pointer.y);
    // A tap that went down and up between two frames still shows as a press for
    // one frame, so ImGui sees the click too.
    io.MouseDown[0] = input.PointerHeld() || input.PointerDown();
    io.MouseWheel = std::exchange(_wheel, 0.0f);
    for (int key = 0; key < KeyCount; ++key) {
        io.KeysDown[key] = input.KeyHeld(static_cast<Key>(key));
    }
    io.KeyShift = input.KeyHeld(Key::LEFT_SHIFT) || input.KeyHeld(Key::RIGHT_SHIFT);
    io.KeyCtrl = input.KeyHeld(Key::LEFT_CONTROL) || input.KeyHeld(Key::RIGHT_CONTROL);
    io.KeyAlt = input.KeyHeld(Key::LEFT_ALT) || input.KeyHeld(Key::RIGHT_ALT);
    if (!_typed.empty()) {
        io.AddInputCharactersUTF8(_typed.c_str());
        _typed.clear();
    }
    ImGui::NewFrame();
}

ImDrawList& ImGuiLayer::Background() {
    return *ImGui::GetBackgroundDrawList();
}

void ImGuiLayer::EndFrame() {
    ImGui::Render();
    if (_backend) {
        ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    }
}

bool ImGuiLayer::WantsPointer() const {
    ImGui::SetCurrentContext(_context);
    return ImGui::GetIO().WantCaptureMouse;
}

} // namespace engine
