/*
 * Sends each pulse to the backend function or, while none is set, to a list, with both kept in one
 * static state built on first use.
 */
#include "engine/base/Haptics.h"

#include <utility>

namespace engine {

namespace {

struct HapticsState {
    std::function<void(HapticKind)> backend;
    std::vector<HapticKind> recorded;
};

HapticsState& TheHapticsState() {
    static HapticsState state;
    return state;
}

} // namespace

void Haptics::Pulse(HapticKind kind) {
    HapticsState& state = TheHapticsState();
    if (state.backend) {
        state.backend(kind);
    } else {
        state.recorded.push_back(kind);
    }
}

const std::vector<HapticKind>& Haptics::Recorded() {
    return TheHapticsState().recorded;
}

void Haptics::ClearRecorded() {
    TheHapticsState().recorded.clear();
}

void Haptics::SetBackend(std::function<void(HapticKind)> backend) {
    // Pulses recorded earlier stay in the list when a backend is set, until ClearRecorded empties
    // it.
    TheHapticsState().backend = std::move(backend);
}

} // namespace engine
