#include "engine/render/FontLibrary.h"

#include "engine/base/Log.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

namespace engine {

namespace {

// Latin with its accents, general punctuation (the narrow no-break space that
// some cultures group thousands with, dashes, quotes, the ellipsis) and currency signs.
const ImWchar GlyphRanges[] = {0x0020, 0x00FF, 0x0100, 0x017F, 0x2000, 0x206F, 0x20A0, 0x20CF, 0};

} // namespace

FontLibrary::FontLibrary(ImFontAtlas& atlas, const std::filesystem::path& fontFile) : _atlas(atlas) {
    std::ifstream file(fontFile, std::ios::binary);
    _fontData.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    if (_fontData.empty()) {
        Log::EngineError("Fonts: cannot read '" + fontFile.string() + "'; text is drawn in the built-in font");
    }
}

bool FontLibrary::Require(int pixelSize) {
    pixelSize = std::clamp(pixelSize, MinPixelSize, MaxPixelSize);
    if (_fonts.contains(pixelSize)) {
        return false;
    }
    ImFontConfig config;
    // The atlas reads the typeface from our copy, which outlives it.
    config.FontDataOwnedByAtlas = false;
    config.OversampleH = 2;
    config.OversampleV = 1;
    ImFont* font = nullptr;
    if (!_fontData.empty()) {
        font = _atlas.AddFontFromMemoryTTF(_fontData.data(), static_cast<int>(_fontData.size()),
                                           static_cast<float>(pixelSize), &config, GlyphRanges);
    } else {
        config.SizePixels = static_cast<float>(pixelSize);
        font = _atlas.AddFontDefault(&config);
    }
    _fonts.emplace(pixelSize, font);
    _atlas.Build();
    return true;
}

ImFont* FontLibrary::Nearest(float pixelSize) const {
    if (_fonts.empty()) {
        return nullptr;
    }
    auto larger = _fonts.lower_bound(static_cast<int>(std::ceil(pixelSize)));
    if (larger == _fonts.end()) {
        return std::prev(larger)->second;
    }
    return larger->second;
}

} // namespace engine
