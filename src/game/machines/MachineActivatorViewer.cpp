/*
 * Shows what is left to pay as a label that follows the activator's sum. The change event either
 * sets the label at once or starts a routine that moves the shown sum towards the new one frame by
 * frame; both ways end in ShowSum, which turns the sum into a remaining price. The optional arrow
 * is created on start, then shown, hidden and destroyed along with this component.
 */
#include "machines/MachineActivatorViewer.h"

#include "machines/MachineActivator.h"
#include "services/RequireService.h"
#include "ui/AbbreviationUtility.h"
#include "ui/BorderArrow.h"
#include "ui/IBorderArrowFactory.h"

#include "engine/base/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Mathf.h"
#include "engine/routines/RoutineWait.h"
#include "engine/ui/Label.h"

#include <algorithm>
#include <cmath>

namespace nestwild::machines {

void MachineActivatorViewer::Reflect(engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_machine", _machine);
    visitor.Field("_costTextField", _costTextField);
    visitor.Field("_refreshTextDuration", _refreshTextDuration);
    visitor.Field("_viewArrow", _viewArrow);
}

void MachineActivatorViewer::OnCreate() {
    Construct();
    if (MachineActivator* activator = _machine.Get()) {
        Listen(activator->CurrentSumChangedEvent, [this](int /*sum*/) { OnCurrentSumChanged(); });
    } else {
        engine::Log::EngineError("MachineActivatorViewer on '" + Owner().Name() +
                                 "' has no _machine: it shows nothing");
    }
}

void MachineActivatorViewer::Construct() {
    _arrowFactory = &services::RequireService<ui::IBorderArrowFactory>(*this);
}

void MachineActivatorViewer::OnStart() {
    if (MachineActivator* activator = _machine.Get()) {
        // An activator that has not started yet still reports 0, so the full price shows until its
        // stored sum arrives through the event.
        ShowSum(activator->CurrentSum());
    }
    if (_viewArrow) {
        _arrow = _arrowFactory->CreateArrow();
        if (ui::BorderArrow* arrow = _arrow.Get()) {
            arrow->SetTarget(engine::Ref<engine::Transform>(GetTransform()));
        }
    }
}

void MachineActivatorViewer::OnEnable() {
    // Empty before OnStart has run and whenever _viewArrow is off, so the first enable may find no
    // arrow.
    if (ui::BorderArrow* arrow = _arrow.Get()) {
        arrow->Owner().SetActive(true);
    }
}

void MachineActivatorViewer::OnDisable() {
    if (ui::BorderArrow* arrow = _arrow.Get()) {
        arrow->Owner().SetActive(false);
    }
}

void MachineActivatorViewer::OnDestroy() {
    // The arrow lives in the shared container and would point at a zone that is gone.
    if (ui::BorderArrow* arrow = _arrow.Get()) {
        engine::Destroy(arrow->Owner());
    }
}

void MachineActivatorViewer::OnCurrentSumChanged() {
    _currentSum = _machine->CurrentSum();
    // A count still running would go on writing its older sums over the new one.
    StopRoutine(_countRoutine);
    _countRoutine = {};
    // Nothing shown yet (the activator reports its stored sum on its start, which
    // may come before this viewer's): counting from the placeholder would run the
    // label down from more than the price.
    if (_viewedSum < 0 || !Owner().ActiveInTree()) {
        ShowSum(_currentSum);
        return;
    }
    // Starts from the sum on the label, not from the previous target: if a count from 0 to 100 has
    // reached 40 when the sum becomes 150, the new one runs from 40 to 150 without a jump.
    _countRoutine = StartRoutine(&MachineActivatorViewer::CountTo, _viewedSum, _currentSum);
}

engine::Routine MachineActivatorViewer::CountTo(int from, int to) {
    float elapsed = 0.0f;
    // A duration of 0 skips the loop, and with it the division, and goes straight to the final
    // sum.
    while (elapsed < _refreshTextDuration) {
        elapsed += Time().DeltaTime();
        // Capped at 1 so a long last frame cannot overshoot. With a duration of 0.5 and 0.25
        // elapsed the share is 0.5, so a count from 0 to 100 shows 50.
        const float share = std::min(elapsed / _refreshTextDuration, 1.0f);
        // Rounded down: the label never shows a payment before it is complete.
        ShowSum(static_cast<int>(
            std::floor(engine::LerpUnclamped(static_cast<float>(from), static_cast<float>(to), share))));
        co_await engine::NextFrame();
    }
    ShowSum(to);
}

void MachineActivatorViewer::ShowSum(int sum) {
    // Rounding down often gives the same sum for several frames; the label is then left alone.
    if (sum == _viewedSum) {
        return;
    }
    _viewedSum = sum;
    engine::Label* label = _costTextField.Get();
    MachineActivator* activator = _machine.Get();
    if (label != nullptr && activator != nullptr) {
        label->SetText("$" + ui::AbbreviationUtility::AbbreviateNumber(static_cast<float>(activator->Cost() - sum)));
    }
}

} // namespace nestwild::machines
