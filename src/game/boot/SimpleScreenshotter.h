#pragma once

#include "engine/core/Component.h"

#include <string>

namespace nestwild::boot {

// Developer screenshots: key 1 writes the current frame to
// "Screenshots/<width>x<height>_<index>.png". The index is shared by every
// screenshoter of the process and starts at 0 with each run, so a new run
// overwrites the pictures of the last one.
class SimpleScreenshotter : public engine::Component {
public:
    void OnUpdate() override;

    // Back to the first file name (a test's fresh start).
    static void ResetForTests() { index = 0; }

private:
    // The file the next picture goes to: the logical screen's size, then the index.
    static std::string NextFileName();

    static inline int index = 0;
};

} // namespace nestwild::boot
