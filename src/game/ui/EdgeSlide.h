#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/routines/Routine.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Curve;
class FieldVisitor;
class Time;
class Transform;
} // namespace engine

namespace nestwild::ui {

// What the sliding show/hide variants move: elements that leave toward the top,
// bottom, left and right edge, each with its shown (start) and hidden (end)
// local position. Entry i of a position list belongs to element i of its edge.
class EdgeSlide {
public:
    // The authored lists: the four element lists, then their start positions,
    // then their end positions.
    void Reflect(engine::FieldVisitor& visitor);

    bool HasPositions() const;
    // The elements' current places become their shown places; the hidden ones
    // lie `offset` beyond them toward each element's edge.
    void RecordPositions(float offset);
    // What is wrong with the authored lists, for an error line; empty when every
    // element has exactly one start and one end position.
    std::optional<std::string> CountMismatch() const;

    void PlaceShown();
    void PlaceHidden();
    // Slides every element between its two places over `duration`, the share of
    // the way each frame given by `curve`, and lands exactly on the far place.
    engine::Routine Slide(const engine::Time& clock, float duration, const engine::Curve& curve, bool towardShown);

private:
    struct Edge {
        const char* name;
        const char* startName;
        const char* endName;
        engine::Vector3 away;
        std::vector<engine::Ref<engine::Transform>> elements;
        std::vector<engine::Vector3> startPos;
        std::vector<engine::Vector3> endPos;
    };

    // `share` 0 is where the slide starts from, 1 where it goes.
    void Place(float share, bool towardShown);

    std::array<Edge, 4> _edges{{
        {"_up", "_upStartPos", "_upEndPos", engine::Axis::Up, {}, {}, {}},
        {"_down", "_downStartPos", "_downEndPos", -engine::Axis::Up, {}, {}, {}},
        {"_left", "_leftStartPos", "_leftEndPos", -engine::Axis::Right, {}, {}, {}},
        {"_right", "_rightStartPos", "_rightEndPos", engine::Axis::Right, {}, {}, {}},
    }};
};

} // namespace nestwild::ui
