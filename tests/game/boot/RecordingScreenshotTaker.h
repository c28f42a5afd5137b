#pragma once

#include "engine/platform/Screenshot.h"

#include <string>
#include <utility>
#include <vector>

namespace game::testing {

// Takes no pictures, only writes down the paths asked for.
class RecordingScreenshotTaker final : public engine::ScreenshotTaker {
public:
    void RequestCapture(std::string path) override { paths.push_back(std::move(path)); }
    std::vector<std::string> paths;
};

} // namespace game::testing
