#include "Options.h"

#include <charconv>

namespace {

template <class Number> bool ParseNumber(const std::string& text, Number& value) {
    const char* end = text.data() + text.size();
    auto [next, status] = std::from_chars(text.data(), end, value);
    return status == std::errc() && next == end;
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
        } else if (argument == "--headless") {
            options.headless = true;
        } else if (argument == "--dev") {
            options.dev = true;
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
            if (text == nullptr || !ParseNumber(*text, seconds) || !(seconds >= 0.0f)) {
                error = error.empty() ? "--seconds needs a number of at least 0" : error;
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
            if (text == nullptr) {
                return std::nullopt;
            }
            options.savePath = *text;
        } else if (argument == "--assets") {
            const std::string* text = value("a folder");
            if (text == nullptr) {
                return std::nullopt;
            }
            options.assetsRoot = *text;
        } else {
            error = "unknown option " + argument;
            return std::nullopt;
        }
    }
    return options;
}

std::string Options::Usage() {
    return "Usage: nestwild [options]\n"
           "  --headless        run without a window (the only mode so far)\n"
           "  --frames N        run N frames, then quit\n"
           "  --seconds S       run S seconds of game time, then quit (default 10 when headless)\n"
           "  --save PATH       preferences store file (default: the user's data folder)\n"
           "  --seed N          seed of the random generator (a run with a seed is reproducible)\n"
           "  --dev             developer mode (developer tools and hot keys)\n"
           "  --assets DIR      folder with project.json, scenes/ and templates/\n"
           "  --help            this text\n";
}
