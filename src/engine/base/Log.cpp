/*
 * Counts, captures and prints lines through one static state. Write does the three in that order
 * and independently, so errors are counted and lines captured even with the console off. The level
 * picks the spdlog logger, while the channel is kept only in captured lines.
 */
#include "engine/base/Log.h"

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <memory>

namespace engine {

namespace {

struct LogState {
    std::shared_ptr<spdlog::logger> out;
    std::shared_ptr<spdlog::logger> err;
    bool console = true;
    bool capturing = false;
    std::vector<LogLine> captured;
    int errors = 0;

    LogState() {
        // Information goes to stdout, errors to stderr; both channels share the
        // console, the channel only matters to whoever captures. "%v" keeps lines bare.
        out = std::make_shared<spdlog::logger>("out", std::make_shared<spdlog::sinks::stdout_sink_mt>());
        err = std::make_shared<spdlog::logger>("err", std::make_shared<spdlog::sinks::stderr_sink_mt>());
        for (auto* logger : {out.get(), err.get()}) {
            logger->set_pattern("%v");
            logger->set_level(spdlog::level::info);
            // Flushing after every line keeps the last ones from being lost in a buffer if the
            // process dies.
            logger->flush_on(spdlog::level::info);
        }
    }
};

LogState& TheLogState() {
    static LogState state;
    return state;
}

} // namespace

void Log::Write(LogChannel channel, LogLevel level, std::string_view text) {
    LogState& state = TheLogState();
    if (level == LogLevel::ERROR) {
        ++state.errors;
    }
    if (state.capturing) {
        state.captured.push_back({channel, level, std::string(text)});
    }
    if (!state.console) {
        return;
    }
    if (level == LogLevel::ERROR) {
        // The text goes in as an argument, not as the format string, so braces in it print as they
        // are.
        state.err->error("{}", text);
    } else {
        state.out->info("{}", text);
    }
}

void Log::SetConsoleOutput(bool enabled) {
    TheLogState().console = enabled;
}

void Log::StartCapture() {
    TheLogState().capturing = true;
    TheLogState().captured.clear();
}

// Lines not yet taken are dropped here, so read them before stopping.
void Log::StopCapture() {
    TheLogState().capturing = false;
    TheLogState().captured.clear();
}

std::vector<LogLine> Log::Captured() {
    return TheLogState().captured;
}

std::vector<LogLine> Log::TakeCaptured() {
    std::vector<LogLine> lines;
    // The swap hands the lines over without copying and leaves capture running on an empty list.
    lines.swap(TheLogState().captured);
    return lines;
}

int Log::ErrorCount() {
    return TheLogState().errors;
}

} // namespace engine
