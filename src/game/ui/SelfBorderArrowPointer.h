#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"

namespace nestwild::ui {

class IBorderArrowFactory;
class BorderArrow;

// Points a border arrow at its own object, from start (or after a delay) until
// the object is destroyed.
class SelfBorderArrowPointer : public engine::Component {
public:
    void Reflect(engine::FieldVisitor& visitor) override;
    void OnStart() override;
    void OnDestroy() override;

    engine::Ref<BorderArrow> Arrow() const { return _arrow; }

private:
    engine::Routine MakeArrowAfterDelay();
    void MakeArrow();

    bool _isShowInScreen = false;
    float _delay = 0.0f;

    IBorderArrowFactory* _borderArrowFactor = nullptr;
    engine::Ref<BorderArrow> _arrow;
};

} // namespace nestwild::ui
