#pragma once

#include <functional>
#include <vector>

namespace engine {

enum class HapticKind { SUCCESS, FAILURE };

// Short vibration pulses that confirm or refuse a player's action. Without a
// device backend (headless runs, tests) every pulse is recorded instead, so a
// test can check that a sale buzzed. Main thread only.
class Haptics {
public:
    static void Pulse(HapticKind kind);

    // Pulses made while no backend was set, oldest first.
    static const std::vector<HapticKind>& Recorded();
    static void ClearRecorded();

    // Where pulses go on a device (the window layer routes them to its vibration
    // call); an empty function returns to recording.
    static void SetBackend(std::function<void(HapticKind)> backend);
};

} // namespace engine
