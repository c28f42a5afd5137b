/*
 * Paints the UI in two passes: Collect walks the canvases and records what to draw and which font
 * sizes it needs, then Paint replays that list in order. The list holds pointers to components, so
 * they must stay alive between the two. Images and sliders pass through one shared geometry
 * buffer, which FillGeometry turns into screen points and triangles; labels write their glyphs as
 * quads directly. Joysticks are painted apart from the list, straight from their own state.
 */
#include "engine/render/UiPainter.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/render/ElementSpace.h"
#include "engine/render/FontLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

// Below this many square pixels an outline is a line or a point: a panel hidden
// by a scale of 0 must not leave ImGui's anti-aliased fringe behind.
constexpr float MinScreenArea = 0.01f;
// Text smaller than this is unreadable anyway.
constexpr float MinTextPixels = 1.0f;

ImU32 Packed(const Color& colour) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(colour.r, colour.g, colour.b, colour.a));
}

// The group's alpha multiplies the colour's own: 0.5 under a group at 0.5 gives 0.25.
ImU32 Packed(const float (&colour)[4], float alpha) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(colour[0], colour[1], colour[2], colour[3] * alpha));
}

ImVec2 Im(Vector2 point) {
    return {point.x, point.y};
}

struct Rect {
    Vector2 low;
    Vector2 high;

    std::array<Vector2, 4> Corners() const { return {low, Vector2{high.x, low.y}, high, Vector2{low.x, high.y}}; }
};

// The rectangle of an element in its own space; an element without a UiRect is
// a point at its position (text is centred on it).
Rect RectOf(const SceneObject& object) {
    const UiRect* rect = object.Get<UiRect>();
    if (rect == nullptr) {
        return {{0.0f, 0.0f}, {0.0f, 0.0f}};
    }
    // Places the pivot at the element's origin. Pivot (0.5, 0) with size (200, 40) gives a
    // rectangle from (-100, 0) to (100, 40).
    const Vector2 low = -rect->Pivot() * rect->Size();
    return {low, low + rect->Size()};
}

} // namespace

void UiPainter::Collect() {
    _items.clear();
    _fontSizes.clear();
    for (const Canvas* canvas : Canvas::InDrawOrder()) {
        Visit(canvas->Owner());
    }
}

void UiPainter::Visit(const SceneObject& object) {
    // Returning here drops the whole subtree, not just this object.
    if (!object.ActiveInTree() || object.IsDestroying()) {
        return;
    }
    // On one object the picture goes first, the text over it.
    if (const Image* image = object.Get<Image>(); image != nullptr && image->IsActiveAndEnabled()) {
        _items.push_back({Item::Kind::IMAGE, image});
    }
    if (const Slider* slider = object.Get<Slider>(); slider != nullptr && slider->IsActiveAndEnabled()) {
        _items.push_back({Item::Kind::SLIDER, slider});
    }
    if (const Label* label = object.Get<Label>(); label != nullptr && label->IsActiveAndEnabled()) {
        _items.push_back({Item::Kind::LABEL, label});
        const int size = label->FontSize();
        // Each size is listed once however many labels share it, so the caller asks for each font
        // once.
        if (std::find(_fontSizes.begin(), _fontSizes.end(), size) == _fontSizes.end()) {
            _fontSizes.push_back(size);
        }
    }
    // Children are recorded after their parent and siblings in child order, so later ones are
    // painted over earlier ones.
    for (int i = 0; i < object.ChildCount(); ++i) {
        Visit(object.Child(i));
    }
}

void UiPainter::Paint(ImDrawList& drawList, const CameraView* camera) {
    for (const Item& item : _items) {
        switch (item.kind) {
        case Item::Kind::IMAGE:
            // The casts in this switch are unchecked; they hold because Visit pairs each kind with
            // a component of that very type.
            PaintImage(drawList, static_cast<const Image&>(*item.component), camera);
            break;
        case Item::Kind::SLIDER:
            PaintSlider(drawList, static_cast<const Slider&>(*item.component), camera);
            break;
        case Item::Kind::LABEL:
            PaintLabel(drawList, static_cast<const Label&>(*item.component), camera);
            break;
        }
    }
}

void UiPainter::FillGeometry(ImDrawList& drawList, const ElementSpace& space, ImU32 colour) {
    const std::vector<Vector2>& points = _geometry.points;
    if (_geometry.topology == SpriteGeometry::Topology::NOTHING || points.size() < 3) {
        return;
    }
    std::vector<ImVec2>& screen = _screen;
    screen.clear();
    for (const Vector2& point : points) {
        screen.push_back(Im(space.ToScreen(point)));
    }
    float doubleArea = 0.0f;
    // In a fan, point 0 is the centre and not part of the edge, so the area loop starts and closes
    // at point 1.
    const std::size_t first = _geometry.topology == SpriteGeometry::Topology::FAN ? 1 : 0;
    // The shoelace sum gives twice the signed area. With y down, as on screen, (0,0), (1,0),
    // (1,1), (0,1) adds up to +2 and turns clockwise; the opposite turn gives -2.
    for (std::size_t i = first; i < screen.size(); ++i) {
        const ImVec2& a = screen[i];
        const ImVec2& b = screen[i + 1 < screen.size() ? i + 1 : first];
        doubleArea += a.x * b.y - b.x * a.y;
    }
    // A fan is let through at any area, since it is drawn without the anti-aliased fringe.
    if (std::abs(doubleArea) * 0.5f < MinScreenArea && _geometry.topology == SpriteGeometry::Topology::CONVEX) {
        return;
    }
    if (_geometry.topology == SpriteGeometry::Topology::CONVEX) {
        // ImGui's anti-aliased fill wants the outline clockwise on screen; a
        // mirroring scale turns it the other way.
        if (doubleArea < 0.0f) {
            std::reverse(screen.begin(), screen.end());
        }
        drawList.AddConvexPolyFilled(screen.data(), static_cast<int>(screen.size()), colour);
        return;
    }
    // A sweep is not convex past half a turn: plain triangles from the centre,
    // without the fringe that would show as seams between them.
    const int edgePoints = static_cast<int>(screen.size()) - 1;
    // The texture coordinate of a white spot in the font atlas, so the vertex colour comes out
    // unchanged and the fan can share the text's texture.
    const ImVec2 white = ImGui::GetFontTexUvWhitePixel();
    // The counts must match what is written below. With 17 edge points there are 16 triangles,
    // thus 48 indices, and 18 vertices including the centre.
    drawList.PrimReserve((edgePoints - 1) * 3, edgePoints + 1);
    // Read after PrimReserve, which may start a new vertex range and reset this index, and before
    // PrimWriteVtx, which advances it with each vertex.
    const auto base = static_cast<ImDrawIdx>(drawList._VtxCurrentIdx);
    for (const ImVec2& point : screen) {
        drawList.PrimWriteVtx(point, white, colour);
    }
    // Each triangle joins the centre to two neighbouring edge points. The last point is not joined
    // back to the first, which leaves the unswept part open.
    for (int i = 1; i < edgePoints; ++i) {
        drawList.PrimWriteIdx(base);
        drawList.PrimWriteIdx(static_cast<ImDrawIdx>(base + i));
        drawList.PrimWriteIdx(static_cast<ImDrawIdx>(base + i + 1));
    }
}

void UiPainter::PaintImage(ImDrawList& drawList, const Image& image, const CameraView* camera) {
    const Color colour = image.DrawColor();
    const SceneObject& object = image.Owner();
    // An image without a UiRect has no rectangle to fill. A fully transparent one is dropped
    // before any geometry is built.
    if (colour.a <= 0.0f || object.Get<UiRect>() == nullptr) {
        return;
    }
    const Rect rect = RectOf(object);
    const auto space = ElementSpace::Of(object, rect.Corners(), camera);
    if (!space) {
        return;
    }
    SpriteGeometry::Build(image.Sprite(), rect.low, rect.high, image.FillMethod(), image.FillAmount(), _geometry);
    FillGeometry(drawList, *space, Packed(colour));
}

void UiPainter::PaintSlider(ImDrawList& drawList, const Slider& slider, const CameraView* camera) {
    const SceneObject& object = slider.Owner();
    // The slider's colours are constants, so the group's alpha is fetched here and applied when
    // they are packed.
    const float alpha = UiGroup::AlphaOf(object);
    if (alpha <= 0.0f || object.Get<UiRect>() == nullptr) {
        return;
    }
    const Rect rect = RectOf(object);
    const auto space = ElementSpace::Of(object, rect.Corners(), camera);
    if (!space) {
        return;
    }
    SpriteGeometry::Build("", rect.low, rect.high, ImageFillMethod::NONE, 1.0f, _geometry);
    FillGeometry(drawList, *space, Packed(SliderTrack, alpha));
    // Drawn over the full track, and reusing the geometry buffer now that the track is out. A
    // value of 0.25 on a rectangle 200 wide covers the left 50; a value of 0 builds no points, so
    // only the track shows.
    SpriteGeometry::Build("", rect.low, rect.high, ImageFillMethod::HORIZONTAL, slider.NormalizedValue(), _geometry);
    FillGeometry(drawList, *space, Packed(SliderFill, alpha));
}

void UiPainter::PaintLabel(ImDrawList& drawList, const Label& label, const CameraView* camera) {
    const Color colour = label.DrawColor();
    const std::string& text = label.Text();
    const SceneObject& object = label.Owner();
    // Unlike an image, a label needs no UiRect: RectOf then gives a point, and the text is centred
    // on that.
    if (colour.a <= 0.0f || text.empty() || label.FontSize() <= 0) {
        return;
    }
    const Rect rect = RectOf(object);
    const auto space = ElementSpace::Of(object, rect.Corners(), camera);
    if (!space) {
        return;
    }
    const Vector2 centre = (rect.low + rect.high) * 0.5f;
    const auto lineHeight = static_cast<float>(label.FontSize());
    // The line height as it will appear on screen decides which font is picked: size 24 at 1.5
    // pixels per unit looks for 36.
    const float pixels = lineHeight * space->PixelsPerUnit(centre);
    ImFont* font = _fonts.Nearest(pixels);
    // Written as a negated comparison so that a NaN scale is turned away too.
    if (font == nullptr || !(pixels >= MinTextPixels)) {
        return;
    }
    // Glyph metrics are in the font's pixels, y down from the top of the line;
    // the element's space is in its own units, y up.
    const float unitsPerFontPixel = lineHeight / font->FontSize;
    const ImU32 packed = Packed(colour);
    const char* const end = text.data() + text.size();
    // A newline at the very end counts as one more, empty line, and the loop below steps through
    // it as well.
    const auto lines = static_cast<float>(std::count(text.begin(), text.end(), '\n') + 1);
    // Centres the block vertically: three lines of 20 around 0 start at 30 and end at -30.
    float lineTop = centre.y + lines * lineHeight * 0.5f;
    // The test includes `end` so that an empty last line gets its turn. After the final line,
    // `line` becomes end + 1 and the loop stops.
    for (const char* line = text.data(); line <= end;) {
        const char* lineEnd = static_cast<const char*>(std::memchr(line, '\n', static_cast<std::size_t>(end - line)));
        if (lineEnd == nullptr) {
            lineEnd = end;
        }
        // Each line is measured and centred by itself. A line of 100 font pixels in a 48 pixel
        // font at label size 24 is 100 * 0.5 = 50 units wide, so the pen starts 25 left of centre.
        const float width = font->CalcTextSizeA(font->FontSize, FLT_MAX, 0.0f, line, lineEnd).x * unitsPerFontPixel;
        float pen = centre.x - width * 0.5f;
        for (const char* at = line; at < lineEnd;) {
            unsigned int codepoint = 0;
            // The position moves on before the glyph is looked up, so the `continue` below cannot
            // repeat the same character.
            at += ImTextCharFromUtf8(&codepoint, at, lineEnd);
            const ImFontGlyph* glyph = font->FindGlyph(static_cast<ImWchar>(codepoint));
            if (glyph == nullptr) {
                continue;
            }
            // A glyph with nothing to show, such as a space, writes no quad but still advances the
            // pen.
            if (glyph->Visible) {
                const float x0 = pen + glyph->X0 * unitsPerFontPixel;
                const float x1 = pen + glyph->X1 * unitsPerFontPixel;
                const float y0 = lineTop - glyph->Y0 * unitsPerFontPixel;
                const float y1 = lineTop - glyph->Y1 * unitsPerFontPixel;
                // Two triangles over four corners. Each corner is taken to the screen separately,
                // so the text follows the element's rotation and scale.
                drawList.PrimReserve(6, 4);
                drawList.PrimQuadUV(Im(space->ToScreen({x0, y0})), Im(space->ToScreen({x1, y0})),
                                    Im(space->ToScreen({x1, y1})), Im(space->ToScreen({x0, y1})),
                                    ImVec2(glyph->U0, glyph->V0), ImVec2(glyph->U1, glyph->V0),
                                    ImVec2(glyph->U1, glyph->V1), ImVec2(glyph->U0, glyph->V1), packed);
            }
            pen += glyph->AdvanceX * unitsPerFontPixel;
        }
        lineTop -= lineHeight;
        line = lineEnd + 1;
    }
}

void UiPainter::PaintJoysticks(ImDrawList& drawList) const {
    constexpr int Segments = 64;
    // The stick's y is turned over for ImGui, which counts down from the top: 200 on a screen 1080
    // high becomes 880.
    const auto height = static_cast<float>(Screen::Height());
    for (const Joystick* stick : Joystick::Enabled()) {
        if (!stick->IsHeld() || !stick->IsActiveAndEnabled()) {
            continue;
        }
        // Keeps the circles at a visible radius when the range is 0 or less.
        const float range = std::max(stick->HandleRange(), 1.0f);
        const ImVec2 origin(stick->Origin().x, height - stick->Origin().y);
        const ImVec2 handle(stick->Handle().x, height - stick->Handle().y);
        // Painted back to front: the faint disc, its rim, then the handle, which at a range of 100
        // has a radius of 45.
        drawList.AddCircleFilled(origin, range, IM_COL32(255, 255, 255, 60), Segments);
        drawList.AddCircle(origin, range, IM_COL32(255, 255, 255, 150), Segments, 6.0f);
        drawList.AddCircleFilled(handle, range * 0.45f, IM_COL32(255, 255, 255, 210), Segments);
    }
}

} // namespace engine
