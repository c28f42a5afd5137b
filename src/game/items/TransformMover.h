#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Curve.h"
#include "engine/routines/Routine.h"

#include <glm/vec3.hpp>

namespace engine {
class Transform;
}

namespace nestwild::items {

// Flies any transform to an end point along an arc, turning and scaling it on
// the way, without touching collections: the recycler and the paddocks use it for
// things that are not items in a slot. Each flight is cancelled when the mover
// is destroyed.
class TransformMover : public engine::Component {
public:
    void Reflect(engine::FieldVisitor& visitor) override;

    // Both start the flight and answer its duration at once, so the caller can wait
    // that long. This form starts from `startPoint`, so the target jumps there on
    // the first step.
    float Move(engine::Transform& target, engine::Transform& startPoint, engine::Transform& endPoint);
    // Starts from wherever the target is.
    float Move(engine::Transform& target, engine::Transform& endPoint);

private:
    engine::Routine Fly(engine::Ref<engine::Transform> target, glm::vec3 start,
                        engine::Ref<engine::Transform> endPoint);
    float StartFlight(engine::Transform& target, const glm::vec3& start, engine::Transform& endPoint);

    float _moveDuration = 0.0f;
    engine::Curve _moveCurve;
    float _high = 0.0f;
    engine::Curve _heightCurve;
    glm::vec3 _finishScale{0.0f};
    engine::Curve _scaleCurve;
};

} // namespace nestwild::items
