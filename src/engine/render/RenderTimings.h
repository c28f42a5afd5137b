#pragma once

namespace engine {

// Where one drawn frame's time went on the main thread, in milliseconds.
struct RenderTimings {
    // Our own work: gathering the world and the UI, laying out the HUD and the scene browser.
    double ownMs = 0.0;
    // Handing the frame to GL: the driver's share of the main thread.
    double submitMs = 0.0;
    // Reading the frame back and writing PNG files, in frames that take pictures.
    double captureMs = 0.0;
    int instances = 0;
};

} // namespace engine
