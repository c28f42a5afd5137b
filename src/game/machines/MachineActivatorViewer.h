#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"

namespace engine {
class Label;
}

namespace nestwild::ui {
class IBorderArrowFactory;
class BorderArrow;
} // namespace nestwild::ui

namespace nestwild::machines {

class MachineActivator;

// The price still to pay on a purchase zone ("$1.5k"), counting down smoothly as
// installments arrive, and optionally a border arrow pointing at the zone for as
// long as the viewer is shown.
class MachineActivatorViewer : public engine::Component {
public:
    void Reflect(engine::FieldVisitor& visitor) override;
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Construct();
    void OnCurrentSumChanged();
    void ShowSum(int sum);
    engine::Routine CountTo(int from, int to);

    engine::Ref<MachineActivator> _machine;
    engine::Ref<engine::Label> _costTextField;
    float _refreshTextDuration = 0.0f;
    bool _viewArrow = false;

    ui::IBorderArrowFactory* _arrowFactory = nullptr;
    engine::Ref<ui::BorderArrow> _arrow;
    int _currentSum = 0;
    // -1 until a sum has been shown.
    int _viewedSum = -1;
    engine::RoutineHandle _countRoutine;
};

} // namespace nestwild::machines
