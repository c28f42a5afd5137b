#pragma once

namespace engine {

// The logical portrait screen every pixel coordinate refers to (origin at the
// lower left). The window may be any size: the renderer scales this screen into
// it and maps pointer positions back, so game and UI code never see the window.
class Screen {
public:
    static constexpr int Width() { return 1080; }
    static constexpr int Height() { return 1920; }
    static constexpr float Aspect() { return static_cast<float>(Width()) / static_cast<float>(Height()); }
};

} // namespace engine
