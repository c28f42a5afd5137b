#pragma once

#include "items/SlottedItemCollectionViewer.h"

#include "engine/core/Ref.h"
#include "engine/math/Curve.h"

namespace engine {
class Transform;
}

namespace nestwild::items {

// A stack that bends towards a lagging anchor (an UpAnchor above the carrier):
// every frame each slot stands at its exact height, pulled sideways towards the
// anchor by `_positionCurve` of its height over `maxHigh`, so the top of a tall
// stack sways behind a walking carrier more than the bottom.
class DynamicStackItemCollectionViewer : public SlottedItemCollectionViewer {
public:
    void Reflect(engine::FieldVisitor& visitor) override;

    void OnStart() override;
    void OnUpdate() override;

private:
    engine::Ref<engine::Transform> _upAnchor;
    float maxHigh = 0.0f;
    engine::Curve _positionCurve;
};

} // namespace nestwild::items
