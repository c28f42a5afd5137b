#include "boot/SimpleScreenshotter.h"

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/platform/Screenshot.h"

namespace nestwild::boot {

namespace {

// The game's next picture number, one per engine.
struct ScreenshotIndex {
    int next = 0;
};

} // namespace

void SimpleScreenshotter::OnUpdate() {
    if (!engine::Input::GetKeyDown(engine::Key::DIGIT_1)) {
        return;
    }
    // A folder that cannot be written costs one error line from the capture
    // itself; the index moves on all the same, as it would after a good picture.
    int& index = GetEngine().Attachments().Get<ScreenshotIndex>().next;
    engine::Screenshot::Capture(FileName(index));
    ++index;
}

std::string SimpleScreenshotter::FileName(int index) {
    return "Screenshots/" + std::to_string(engine::Screen::Width()) + "x" + std::to_string(engine::Screen::Height()) +
           "_" + std::to_string(index) + ".png";
}

} // namespace nestwild::boot
