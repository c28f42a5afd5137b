#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace nestwild::ui {

class BorderArrow;

// Aims an arrow authored in the scene at the hunting ground's anchor, and takes
// the arrow away with it.
class TutorialHuntPlaceAdding : public engine::Component {
public:
    void Reflect(engine::FieldVisitor& visitor) override;
    void OnStart() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Transform> _anchor;
    engine::Ref<BorderArrow> _popup;
};

} // namespace nestwild::ui
