#pragma once

#include <filesystem>
#include <map>
#include <vector>

struct ImFont;
struct ImFontAtlas;

namespace engine {

// The HUD's typeface, loaded into ImGui's font atlas once per pixel size the
// labels use: a font drawn at the size it was rasterised at is sharp at the full
// 1080 × 1920, where ImGui's default 13-pixel font would blur. Sizes are added
// between frames (the atlas is locked while a frame is built); whoever owns the
// GPU copy of the atlas uploads it again when Require says the atlas changed.
class FontLibrary {
public:
    // The typeface file; when it cannot be read the library says so once and
    // falls back to ImGui's built-in font at every size.
    FontLibrary(ImFontAtlas& atlas, const std::filesystem::path& fontFile);

    // Makes sure a size is in the atlas. True when the atlas was rebuilt.
    bool Require(int pixelSize);
    // The loaded font best for drawing at `pixelSize`: the smallest at least that
    // large (scaling down stays sharp), else the largest there is. Null before any
    // size was required.
    ImFont* Nearest(float pixelSize) const;

    // Sizes are kept within this range, so a wild authored size cannot blow up the atlas.
    static constexpr int MinPixelSize = 6;
    static constexpr int MaxPixelSize = 160;

private:
    ImFontAtlas& _atlas;
    std::vector<unsigned char> _fontData;
    std::map<int, ImFont*> _fonts;
};

} // namespace engine
