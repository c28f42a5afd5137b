#pragma once

#include "machines/TriggerMachinesActivator.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Subscription.h"
#include "engine/routines/Routine.h"

#include <vector>

namespace nestwild::services {
class StateChanger;
} // namespace nestwild::services

namespace nestwild::machines {

// Opens or builds a list of machines the first time the hunting mode is switched
// after a scene load, either way.
class StateChangerMachineActivator : public engine::Component {
public:
    // The switch announces its initial state on its start; listening only this
    // many frames later leaves that announcement unheard, so only a real switch counts.
    static constexpr int SubscribeDelayFrames = 3;

    void Reflect(engine::FieldVisitor& visitor) override;
    void OnStart() override;

private:
    engine::Routine SubscribeLater();
    void OnStateChanged();

    std::vector<TriggerMachinesActivator::MachineAndAction> _machines;
    engine::Ref<services::StateChanger> _huntChanger;
    engine::Subscription _stateChanged;
};

} // namespace nestwild::machines
