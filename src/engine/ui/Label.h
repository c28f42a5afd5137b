#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

#include <string>

namespace engine {

// A line of text drawn in its element's rectangle.
class Label : public Component {
public:
    void Reflect(FieldVisitor& visitor) override;

    const std::string& Text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    engine::Color Color() const { return _color; }
    void SetColor(engine::Color color) { _color = color; }
    int FontSize() const { return _fontSize; }
    void SetFontSize(int pixels) { _fontSize = pixels; }

    // The colour to draw with: the groups above fade it.
    engine::Color DrawColor() const;

private:
    std::string _text;
    engine::Color _color{0.0f, 0.0f, 0.0f, 1.0f};
    int _fontSize = 36;
};

} // namespace engine
