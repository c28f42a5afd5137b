#include "engine/base/Haptics.h"

#include <utility>

namespace engine {

namespace {

struct HapticsState {
    std::function<void(HapticKind)> backend;
    std::vector<HapticKind> recorded;
};

HapticsState& State() {
    static HapticsState state;
    return state;
}

} // namespace

void Haptics::Pulse(HapticKind kind) {
    HapticsState& state = State();
    if (state.backend) {
        state.backend(kind);
    } else {
        state.recorded.push_back(kind);
    }
}

const std::vector<HapticKind>& Haptics::Recorded() {
    return State().recorded;
}

void Haptics::ClearRecorded() {
    State().recorded.clear();
}

void Haptics::SetBackend(std::function<void(HapticKind)> backend) {
    State().backend = std::move(backend);
}

} // namespace engine
