/*
 * Moves groups of interface elements between a shown and a hidden local position, one group per
 * screen edge. Positions are either authored through Reflect or taken from the current layout by
 * RecordPositions. PlaceShown, PlaceHidden and Slide all end in Place, which interpolates each
 * element between its two positions.
 */
#include "ui/EdgeSlide.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Curve.h"
#include "engine/routines/RoutineWait.h"

#include <algorithm>

namespace nestwild::ui {

void EdgeSlide::Reflect(engine::FieldVisitor& visitor) {
    for (Edge& edge : _edges) {
        visitor.Field(edge.name, edge.elements);
    }
    for (Edge& edge : _edges) {
        visitor.Field(edge.startName, edge.startPos);
    }
    for (Edge& edge : _edges) {
        visitor.Field(edge.endName, edge.endPos);
    }
}

bool EdgeSlide::HasPositions() const {
    return std::any_of(_edges.begin(), _edges.end(),
                       [](const Edge& edge) { return !edge.startPos.empty() || !edge.endPos.empty(); });
}

// Replaces any authored positions. Call it while the elements stand at their shown places; called
// while they are hidden, it would take the hidden place as shown and put the new hidden one a
// further offset away.
void EdgeSlide::RecordPositions(float offset) {
    for (Edge& edge : _edges) {
        edge.startPos.clear();
        edge.endPos.clear();
        for (const engine::Ref<engine::Transform>& element : edge.elements) {
            // A missing element still gets an entry, so that later positions keep the index of
            // their element.
            const engine::Vector3 shown = element ? element->LocalPosition() : engine::Vector3{0.0f};
            edge.startPos.push_back(shown);
            // With an offset of 200, a left-edge element shown at x -300 hides at x -500.
            edge.endPos.push_back(shown + edge.away * offset);
        }
    }
}

std::optional<std::string> EdgeSlide::CountMismatch() const {
    for (const Edge& edge : _edges) {
        if (edge.startPos.size() != edge.elements.size() || edge.endPos.size() != edge.elements.size()) {
            return std::string(edge.name) + " has " + std::to_string(edge.elements.size()) + " elements but " +
                   std::to_string(edge.startPos.size()) + " start and " + std::to_string(edge.endPos.size()) +
                   " end positions";
        }
    }
    return std::nullopt;
}

void EdgeSlide::PlaceShown() {
    Place(1.0f, true);
}

void EdgeSlide::PlaceHidden() {
    Place(1.0f, false);
}

void EdgeSlide::Place(float share, bool towardShown) {
    for (Edge& edge : _edges) {
        // The shortest list sets the limit, so elements without both positions stay where they
        // are.
        const std::size_t count = std::min({edge.elements.size(), edge.startPos.size(), edge.endPos.size()});
        for (std::size_t i = 0; i < count; ++i) {
            if (!edge.elements[i]) {
                continue;
            }
            const engine::Vector3& from = towardShown ? edge.endPos[i] : edge.startPos[i];
            const engine::Vector3& to = towardShown ? edge.startPos[i] : edge.endPos[i];
            edge.elements[i]->SetLocalPosition(engine::Lerp(from, to, share));
        }
    }
}

// The clock and curve are held by reference across frames, so both must outlive the routine.
engine::Routine EdgeSlide::Slide(const engine::Time& clock, float duration, const engine::Curve& curve,
                                 bool towardShown) {
    float time = 0.0f;
    while (time < duration) {
        time += clock.DeltaTime();
        // The last step may pass the end: with a duration of 0.5 and frames of 0.2, the curve is
        // read at 0.4, 0.8 and 1.2. Clamping the result also cuts off any overshoot in the curve.
        Place(engine::Clamp01(curve.Evaluate(time / duration)), towardShown);
        co_await engine::NextFrame();
    }
    // Lands on the far place even when the curve does not end at 1, or when a duration of 0 skips
    // the loop.
    Place(1.0f, towardShown);
}

} // namespace nestwild::ui
