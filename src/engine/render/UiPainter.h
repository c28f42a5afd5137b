#pragma once

#include "engine/render/SpriteGeometry.h"

#include <imgui.h>

#include <vector>

namespace engine {

struct CameraView;
class Component;
class ElementSpace;
class FontLibrary;
class Image;
class Label;
class SceneObject;
class Slider;

// Draws the UI widget model onto an ImGui draw list: every canvas in draw order,
// each element after its parent and before its later siblings (so the picture's
// top is the pointer's top), images with their fill, sliders, labels; then the
// floating joystick while it is held. Elements are drawn at their pixel
// positions with the hierarchy's rotation and scale, faded by the groups above
// them; a panel scaled to 0 draws nothing.
//
// Collect runs before the ImGui frame opens, so the label sizes it finds can be
// added to the font atlas; Paint draws what Collect found.
class UiPainter {
public:
    explicit UiPainter(FontLibrary& fonts) : _fonts(fonts) {}

    void Collect();
    // The authored label sizes of the collected elements, each once.
    const std::vector<int>& FontSizes() const { return _fontSizes; }
    // `camera` projects world-space canvases; null draws none of them.
    void Paint(ImDrawList& drawList, const CameraView* camera);
    void PaintJoysticks(ImDrawList& drawList) const;

    // The track and fill of a slider, which has no colours of its own.
    static constexpr float SliderTrack[4] = {0.1f, 0.1f, 0.1f, 0.55f};
    static constexpr float SliderFill[4] = {0.35f, 0.8f, 0.3f, 1.0f};

private:
    struct Item {
        enum class Kind { IMAGE, SLIDER, LABEL };
        Kind kind;
        const Component* component;
    };

    void Visit(const SceneObject& object);
    void PaintImage(ImDrawList& drawList, const Image& image, const CameraView* camera);
    void PaintSlider(ImDrawList& drawList, const Slider& slider, const CameraView* camera);
    void PaintLabel(ImDrawList& drawList, const Label& label, const CameraView* camera);
    void FillGeometry(ImDrawList& drawList, const ElementSpace& space, ImU32 colour);

    FontLibrary& _fonts;
    std::vector<Item> _items;
    std::vector<int> _fontSizes;
    // Scratch kept between frames.
    SpriteGeometry _geometry;
    std::vector<ImVec2> _screen;
};

} // namespace engine
