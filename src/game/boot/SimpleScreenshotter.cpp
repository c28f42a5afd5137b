#include "boot/SimpleScreenshotter.h"

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/platform/Screenshot.h"

namespace nestwild::boot {

void SimpleScreenshotter::OnUpdate() {
    if (!engine::Input::GetKeyDown(engine::Key::DIGIT_1)) {
        return;
    }
    // A folder that cannot be written costs one error line from the capture
    // itself; the index moves on all the same, as it would after a good picture.
    engine::Screenshot::Capture(NextFileName());
    ++index;
}

std::string SimpleScreenshotter::NextFileName() {
    return "Screenshots/" + std::to_string(engine::Screen::Width()) + "x" + std::to_string(engine::Screen::Height()) +
           "_" + std::to_string(index) + ".png";
}

} // namespace nestwild::boot
