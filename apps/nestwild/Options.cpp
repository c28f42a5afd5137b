/*
 * Turns the argument list into Options, or into a message about the first argument it cannot
 * accept. OptionReader walks the list with one cursor: ReadOne takes an option's name, deals with
 * flags and whole numbers, and passes the other names to ReadWithText, whose helpers fetch the
 * value and check it before storing it. Options may come in any order, so combinations are judged
 * after the last argument. CheckScreenshotPaths is a separate step that works on the finished
 * Options and touches the disk.
 */
#include "Options.h"

#include "engine/base/NumberFormat.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <limits>
#include <system_error>

namespace {

// The whole text has to be the number: "12x" stops at the x, short of the end, and is refused. So
// are an empty text, a leading space or plus sign, a value out of the type's range, and a minus
// sign for an unsigned type. The user's locale plays no part.
template <class Number> bool ParseNumber(const std::string& text, Number& value) {
    const char* end = text.data() + text.size();
    auto [next, status] = std::from_chars(text.data(), end, value);
    return status == std::errc() && next == end;
}

// Also refuses "inf" and "nan": a moment past the frame budget would overflow it.
bool ParseSeconds(const std::string& text, float& seconds) {
    // from_chars reads "nan" and "inf" as numbers, so the range has to stop them: nan fails both
    // comparisons, inf the upper one.
    return ParseNumber(text, seconds) && seconds >= 0.0f && seconds <= Options::MaxSeconds;
}

// The cast drops the decimals that to_string would print for a float, which gives "from 0 to
// 35791392".
const std::string SecondsRange = "from 0 to " + std::to_string(static_cast<long>(Options::MaxSeconds));

// "540x960": two whole numbers of at least 1.
std::optional<std::pair<int, int>> ParseSize(const std::string& text) {
    const std::size_t cross = text.find('x');
    int width = 0;
    int height = 0;
    // The test for a missing x must come first. Without it, npos + 1 wraps to 0, both halves
    // become the whole text, and "540" would pass as 540x540. A second x is refused too, as
    // "960x2" is not a number.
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
    // The last test refuses "2.5:", where nothing follows the colon. In "2.5:a:b.png" the first
    // colon splits, so the path is "a:b.png".
    if (colon == std::string::npos || !ParseSeconds(text.substr(0, colon), shot.seconds) || colon + 1 >= text.size()) {
        return std::nullopt;
    }
    shot.path = text.substr(colon + 1);
    return shot;
}

// Reads the arguments one option at a time; the first bad one stops the parse.
class OptionReader {
public:
    // Keeps a reference, so the list must outlive the reader.
    explicit OptionReader(const std::vector<std::string>& arguments) : _arguments(arguments) {}

    // ReadOne consumes at least one argument per call, so the loop ends. An empty list gives the
    // default Options.
    engine::Result<Options, std::string> ReadAll() {
        Options options;
        while (_next < _arguments.size()) {
            if (engine::Result<void, std::string> read = ReadOne(options); !read) {
                return engine::Failure(std::move(read).Error());
            }
        }
        return RefuseOrphans(std::move(options));
    }

private:
    using Text = engine::Result<const std::string*, std::string>;
    using Read = engine::Result<void, std::string>;

    // A Failure converts to each of the Result types used here, so methods with different return
    // types can share this one helper.
    static engine::Failure<std::string> Refuse(std::string why) { return engine::Failure(std::move(why)); }

    // Options of the autoplay and of the report mean nothing without them.
    static engine::Result<Options, std::string> RefuseOrphans(Options options) {
        // Checked after the whole line is read, so --timeline may stand before --autoplay.
        if ((options.timelinePath || options.untilComplete) && !options.autoplay) {
            return Refuse("--timeline and --until-complete need --autoplay");
        }
        // --seed and --seconds are not in this list because an ordinary run uses them too.
        if ((options.runs || options.jobs || options.patchPath || options.chartsDir) && !options.reportDir) {
            return Refuse("--runs, --jobs, --patch and --charts need --report");
        }
        return options;
    }

    // The value after the option; "<option> needs <what>" when the line ends first.
    Text Value(const std::string& option, const char* what) {
        if (_next >= _arguments.size()) {
            return Refuse(option + " needs " + what);
        }
        // Points into the argument list instead of copying, which is why callers write **text:
        // once for the Result, once for the pointer. The next argument is taken whatever it looks
        // like, so "--save --dev" gives a path named "--dev".
        return &_arguments[_next++];
    }

    // A whole number at least `least`, or `invalid`.
    template <class Number>
    Read WholeNumber(const std::string& option, const char* what, Number least, const std::string& invalid,
                     std::optional<Number>& into) {
        Text text = Value(option, what);
        if (!text) {
            return Refuse(std::move(text).Error());
        }
        Number number = 0;
        // The lower bound is checked after the parse: with a least of 0, "-1" reads well as an int
        // and is then refused here.
        if (!ParseNumber(**text, number) || number < least) {
            return Refuse(invalid);
        }
        // Written only after both checks. An option given twice keeps its last value.
        into = number;
        return {};
    }

    Read ReadOne(Options& options) {
        // The reference stays valid while the cursor moves on, since the list itself is not
        // changed.
        const std::string& argument = _arguments[_next++];
        if (argument == "--help" || argument == "-h") {
            // Does not end the parse: a bad option after --help is still refused.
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
        } else if (argument == "--no-vsync") {
            options.vsync = false;
        } else if (argument == "--until-complete") {
            options.untilComplete = true;
        } else if (argument == "--frames") {
            return WholeNumber(argument, "a number of frames", 0, "--frames needs a whole number of at least 0",
                               options.frames);
        } else if (argument == "--kill-at-frame") {
            return WholeNumber(argument, "a frame number", 0, "--kill-at-frame needs a whole number of at least 0",
                               options.killAtFrame);
        } else if (argument == "--seed") {
            // The type is spelled out because a plain 0 would be deduced as int and clash with the
            // 64-bit seed. Being unsigned, it refuses "-1" while parsing.
            return WholeNumber<std::uint64_t>(argument, "a number", 0, "--seed needs a whole number", options.seed);
        } else if (argument == "--runs" || argument == "--jobs") {
            // Any whole number: the report itself names a count it cannot use.
            return WholeNumber(argument, "a whole number", std::numeric_limits<int>::min(),
                               argument + " needs a whole number", argument == "--runs" ? options.runs : options.jobs);
        } else {
            // Names not matched above are tried among the options with a text value, and refused
            // there if still unknown.
            return ReadWithText(argument, options);
        }
        return {};
    }

    // Each branch fetches its own value after the name has matched, so an unknown option is
    // reported as unknown and not as lacking a value.
    Read ReadWithText(const std::string& argument, Options& options) {
        if (argument == "--seconds") {
            return Seconds(argument, options);
        }
        if (argument == "--save") {
            return SavePath(argument, options);
        }
        if (argument == "--assets") {
            Text text = Value(argument, "a folder");
            if (!text) {
                return Refuse(std::move(text).Error());
            }
            options.assetsRoot = **text;
            return {};
        }
        if (argument == "--culture") {
            return Culture(argument, options);
        }
        if (argument == "--window") {
            return WindowSize(argument, options);
        }
        if (argument == "--screenshot-at") {
            return Screenshot(argument, options);
        }
        if (argument == "--timeline" || argument == "--report" || argument == "--patch" || argument == "--charts") {
            return ReportPath(argument, options);
        }
        return Refuse("unknown option " + argument);
    }

    Read ReportPath(const std::string& argument, Options& options) {
        Text text = Value(argument, argument == "--report" ? "a folder" : "a file path");
        if (!text) {
            return Refuse(std::move(text).Error());
        }
        // The last branch takes whatever is left, which is --charts for the four names
        // ReadWithText sends here. Another name added there needs its own branch here, or it would
        // overwrite the charts folder.
        std::optional<std::string>& path = argument == "--timeline" ? options.timelinePath
                                           : argument == "--report" ? options.reportDir
                                           : argument == "--patch"  ? options.patchPath
                                                                    : options.chartsDir;
        path = **text;
        return {};
    }

    Read Seconds(const std::string& argument, Options& options) {
        Text text = Value(argument, "a number of seconds");
        if (!text) {
            return Refuse(std::move(text).Error());
        }
        float seconds = 0.0f;
        // The bounds keep the frame count derived from these seconds within an int.
        if (!ParseSeconds(**text, seconds)) {
            return Refuse("--seconds needs a number of seconds " + SecondsRange);
        }
        options.seconds = seconds;
        return {};
    }

    Read SavePath(const std::string& argument, Options& options) {
        Text text = Value(argument, "a file path");
        if (!text) {
            return Refuse(std::move(text).Error());
        }
        // An argument that is present but empty, as a shell passes for "", gets past Value and has
        // to be caught separately.
        if ((*text)->empty()) {
            // An empty path would open a store that vanishes with the run.
            return Refuse("--save needs a file path");
        }
        options.savePath = **text;
        return {};
    }

    Read Culture(const std::string& argument, Options& options) {
        Text text = Value(argument, "a culture such as de-DE");
        if (!text) {
            return Refuse(std::move(text).Error());
        }
        // Checked while parsing, so a mistyped name is refused before RunServices hands it to
        // SetCulture.
        if (!engine::NumberFormat::IsKnownCulture(**text)) {
            return Refuse("--culture needs a known culture such as de-DE, not '" + **text + "'");
        }
        options.culture = **text;
        return {};
    }

    Read WindowSize(const std::string& argument, Options& options) {
        Text text = Value(argument, "a size such as 540x960");
        if (!text) {
            return Refuse(std::move(text).Error());
        }
        // A bad size leaves the option empty, which the next test turns into a refusal. The
        // half-filled Options is then dropped by ReadAll.
        options.windowSize = ParseSize(**text);
        if (!options.windowSize) {
            return Refuse("--window needs a size such as 540x960");
        }
        return {};
    }

    Read Screenshot(const std::string& argument, Options& options) {
        Text text = Value(argument, "a time and a file, such as 2.5:shot.png");
        if (!text) {
            return Refuse(std::move(text).Error());
        }
        std::optional<TimedScreenshot> shot = ParseScreenshot(**text);
        if (!shot) {
            return Refuse("--screenshot-at needs a time " + SecondsRange + " and a file, such as 2.5:shot.png");
        }
        // Appended, so the option can be repeated and several pictures may share one moment.
        options.screenshots.push_back(std::move(*shot));
        return {};
    }

    const std::vector<std::string>& _arguments;
    // Index of the next unread argument. Both ReadOne and Value advance it.
    std::size_t _next = 0;
};

} // namespace

// The reader is a temporary that lives until the end of this statement, and the result holds no
// reference to it.
engine::Result<Options, std::string> Options::Parse(const std::vector<std::string>& arguments) {
    return OptionReader(arguments).ReadAll();
}

// Tries each path by really opening it, since that covers missing folders, permissions and a path
// that names a folder. The first bad path ends the check, and folders made up to then stay.
engine::Result<void, std::string> Options::CheckScreenshotPaths() const {
    namespace fs = std::filesystem;
    for (const TimedScreenshot& shot : screenshots) {
        const fs::path path(shot.path);
        std::error_code failure;
        // A bare "shot.png" has no folder part, and create_directories would be given an empty
        // path.
        if (path.has_parent_path()) {
            // The error code keeps a failure from throwing. A folder that already exists is no
            // failure.
            fs::create_directories(path.parent_path(), failure);
        }
        std::error_code ignored;
        // Asked before the file is opened, because opening creates it and the answer would then be
        // yes each time.
        const bool existed = fs::exists(path, ignored);
        // Append mode leaves the content of an existing picture alone. The stream is a temporary,
        // closed at the end of this statement and so before the file may be removed.
        const bool writable = !failure && std::ofstream(path, std::ios::app).good();
        if (writable && !existed) {
            // Removes the empty file the test has just created. One that was there before stays.
            fs::remove(path, ignored);
        }
        if (!writable) {
            return engine::Failure("--screenshot-at: cannot write a picture to '" + shot.path + "'");
        }
    }
    return {};
}

std::string Options::Usage() {
    // Fixed text: the defaults it names, such as 10 seconds when headless, are set elsewhere in
    // the code and have to be changed in both places.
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
           "  --timeline FILE   with --autoplay: write its timeline and milestones to FILE (JSON)\n"
           "  --until-complete  with --autoplay: end the run once the whole park is built\n"
           "  --report DIR      economy report: many seeded autoplays, CSV files and a page of charts in DIR\n"
           "    --runs N        number of runs (default 32), seeds FIRST..FIRST+N-1 (--seed FIRST, default 1)\n"
           "    --jobs J        runs at once (default: every core this process may use)\n"
           "    --seconds S     simulated seconds per run (default 2400), or until the park is complete\n"
           "    --patch FILE    JSON Patch over the scenes and templates; patched and unpatched runs side by side\n"
           "    --charts DIR    folder with the chart library's uPlot.iife.min.js and uPlot.min.css\n"
           "  --kill-at-frame N for the kill test: SIGKILL after the first commit from frame N on\n"
           "  --help            this text\n";
}
