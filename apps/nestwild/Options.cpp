#include "Options.h"

#include "engine/base/NumberFormat.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace {

template <class Number> bool ParseNumber(const std::string& text, Number& value) {
    const char* end = text.data() + text.size();
    auto [next, status] = std::from_chars(text.data(), end, value);
    return status == std::errc() && next == end;
}

// Also refuses "inf" and "nan": a moment past the frame budget would overflow it.
bool ParseSeconds(const std::string& text, float& seconds) {
    return ParseNumber(text, seconds) && seconds >= 0.0f && seconds <= Options::MaxSeconds;
}

const std::string SecondsRange = "from 0 to " + std::to_string(static_cast<long>(Options::MaxSeconds));

// "540x960": two whole numbers of at least 1.
std::optional<std::pair<int, int>> ParseSize(const std::string& text) {
    const std::size_t cross = text.find('x');
    int width = 0;
    int height = 0;
    if (cross == std::string::npos || !ParseNumber(text.substr(0, cross), width) ||
        !ParseNumber(text.substr(cross + 1), height) || width < 1 || height < 1) {
        return std::nullopt;
    }
    return std::pair{width, height};
}

// "2.5:shots/park.png": the moment, then the file (which may itself hold colons).
std::optional<TimedScreenshot> ParseScreenshot(const std::string& text) {
    const std::size_t colon = text.find(':');
    TimedScreenshot shot;
    if (colon == std::string::npos || !ParseSeconds(text.substr(0, colon), shot.seconds) || colon + 1 >= text.size()) {
        return std::nullopt;
    }
    shot.path = text.substr(colon + 1);
    return shot;
}

} // namespace

std::optional<Options> Options::Parse(const std::vector<std::string>& arguments, std::string& error) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        auto value = [&](const char* what) -> const std::string* {
            if (i + 1 >= arguments.size()) {
                error = argument + " needs " + what;
                return nullptr;
            }
            return &arguments[++i];
        };
        if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--check-assets") {
            options.checkAssets = true;
        } else if (argument == "--headless") {
            options.headless = true;
        } else if (argument == "--dev") {
            options.dev = true;
        } else if (argument == "--autoplay") {
            options.autoplay = true;
        } else if (argument == "--state-hash") {
            options.stateHash = true;
        } else if (argument == "--frames") {
            const std::string* text = value("a number of frames");
            int frames = 0;
            if (text == nullptr || !ParseNumber(*text, frames) || frames < 0) {
                error = error.empty() ? "--frames needs a whole number of at least 0" : error;
                return std::nullopt;
            }
            options.frames = frames;
        } else if (argument == "--seconds") {
            const std::string* text = value("a number of seconds");
            float seconds = 0.0f;
            if (text == nullptr || !ParseSeconds(*text, seconds)) {
                error = error.empty() ? "--seconds needs a number of seconds " + SecondsRange : error;
                return std::nullopt;
            }
            options.seconds = seconds;
        } else if (argument == "--seed") {
            const std::string* text = value("a number");
            std::uint64_t seed = 0;
            if (text == nullptr || !ParseNumber(*text, seed)) {
                error = error.empty() ? "--seed needs a whole number" : error;
                return std::nullopt;
            }
            options.seed = seed;
        } else if (argument == "--save") {
            const std::string* text = value("a file path");
            if (text == nullptr || text->empty()) {
                // An empty path would open a store that vanishes with the run.
                error = error.empty() ? "--save needs a file path" : error;
                return std::nullopt;
            }
            options.savePath = *text;
        } else if (argument == "--assets") {
            const std::string* text = value("a folder");
            if (text == nullptr) {
                return std::nullopt;
            }
            options.assetsRoot = *text;
        } else if (argument == "--culture") {
            const std::string* text = value("a culture such as de-DE");
            if (text == nullptr) {
                return std::nullopt;
            }
            if (!engine::NumberFormat::IsKnownCulture(*text)) {
                error = "--culture needs a known culture such as de-DE, not '" + *text + "'";
                return std::nullopt;
            }
            options.culture = *text;
        } else if (argument == "--window") {
            const std::string* text = value("a size such as 540x960");
            auto size = text != nullptr ? ParseSize(*text) : std::nullopt;
            if (!size) {
                error = error.empty() ? "--window needs a size such as 540x960" : error;
                return std::nullopt;
            }
            options.windowSize = size;
        } else if (argument == "--kill-at-frame") {
            const std::string* text = value("a frame number");
            int frame = 0;
            if (text == nullptr || !ParseNumber(*text, frame) || frame < 0) {
                error = error.empty() ? "--kill-at-frame needs a whole number of at least 0" : error;
                return std::nullopt;
            }
            options.killAtFrame = frame;
        } else if (argument == "--no-vsync") {
            options.vsync = false;
        } else if (argument == "--screenshot-at") {
            const std::string* text = value("a time and a file, such as 2.5:shot.png");
            auto shot = text != nullptr ? ParseScreenshot(*text) : std::nullopt;
            if (!shot) {
                error = error.empty()
                            ? "--screenshot-at needs a time " + SecondsRange + " and a file, such as 2.5:shot.png"
                            : error;
                return std::nullopt;
            }
            options.screenshots.push_back(std::move(*shot));
        } else {
            error = "unknown option " + argument;
            return std::nullopt;
        }
    }
    return options;
}

bool Options::CheckScreenshotPaths(std::string& error) const {
    namespace fs = std::filesystem;
    for (const TimedScreenshot& shot : screenshots) {
        const fs::path path(shot.path);
        std::error_code failure;
        if (path.has_parent_path()) {
            fs::create_directories(path.parent_path(), failure);
        }
        std::error_code ignored;
        const bool existed = fs::exists(path, ignored);
        const bool writable = !failure && std::ofstream(path, std::ios::app).good();
        if (writable && !existed) {
            fs::remove(path, ignored);
        }
        if (!writable) {
            error = "--screenshot-at: cannot write a picture to '" + shot.path + "'";
            return false;
        }
    }
    return true;
}

std::string Options::Usage() {
    return "Usage: nestwild [options]\n"
           "  --headless        run without a window (also what happens when there is no display)\n"
           "  --window WxH      size of the window (default: the portrait screen fitted to the desktop)\n"
           "  --no-vsync        draw as fast as possible instead of at the display's rate\n"
           "  --frames N        run N frames, then quit\n"
           "  --seconds S       run S seconds of game time, then quit (default 10 when headless)\n"
           "  --screenshot-at T:PATH  write a PNG of the frame at T seconds to PATH (repeatable)\n"
           "  --save PATH       preferences store file (default: the user's data folder)\n"
           "  --seed N          seed of the random generator (a run with a seed is reproducible)\n"
           "  --dev             developer mode (developer tools and hot keys; F1 shows the scene browser)\n"
           "  --autoplay        a simple player walks the hero through the park (runs headless)\n"
           "  --state-hash      print a digest of the game state after the last frame (headless)\n"
           "  --assets DIR      folder with project.json, scenes/ and templates/\n"
           "  --check-assets    validate every scene and template (stored keys included), one line per problem\n"
           "  --culture NAME    culture of shown numbers, such as de-DE (default: the device's)\n"
           "  --kill-at-frame N for the kill test: SIGKILL after the first commit from frame N on\n"
           "  --help            this text\n";
}
