#pragma once

#include "engine/core/Component.h"

#include <string>

namespace nestwild::boot {

// Developer screenshots: key 1 writes the current frame to
// "Screenshots/<width>x<height>_<index>.png". The index is shared by every
// screenshoter of one game and starts at 0 with each run (each engine), so a new
// run overwrites the pictures of the last one.
class SimpleScreenshotter : public engine::Component {
public:
    void OnUpdate() override;

private:
    // The file picture number `index` goes to: the logical screen's size, then the index.
    static std::string FileName(int index);
};

} // namespace nestwild::boot
