/*
 * Passes screenshot requests to whichever taker is registered, or logs an error when there is
 * none.
 */
#include "engine/platform/Screenshot.h"

#include "engine/base/Log.h"

namespace engine {

namespace {

// Returned by reference so SetTaker can assign through it; null until then.
ScreenshotTaker*& CurrentTaker() {
    static ScreenshotTaker* taker = nullptr;
    return taker;
}

} // namespace

void Screenshot::Capture(const std::string& path) {
    if (ScreenshotTaker* taker = CurrentTaker()) {
        taker->RequestCapture(path);
        return;
    }
    Log::EngineError("Screenshot: nothing is drawn in this run, '" + path + "' not written");
}

void Screenshot::SetTaker(ScreenshotTaker* taker) {
    CurrentTaker() = taker;
}

ScreenshotTaker* Screenshot::Taker() {
    return CurrentTaker();
}

} // namespace engine
