#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Subscription.h"

#include <string_view>

namespace nestwild::machines {

class Machine;

// The hook for reporting a machine's first creation in play. It listens once,
// only to a machine not yet built on start, and reports nothing yet: no
// report channel takes machine creations.
class MachineCreateEventSender : public engine::Component {
public:
    static constexpr std::string_view EventText = "Machine created - ";

    void Reflect(engine::FieldVisitor& visitor) override;
    void OnStart() override;

private:
    engine::Ref<Machine> _machine;
    engine::Subscription _machineCreated;
};

} // namespace nestwild::machines
