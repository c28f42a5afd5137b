#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The game's own lines and the engine's lines go to separate channels, so a test
// that expects an exact game line is not disturbed by "scene activated".
enum class LogChannel { GAME, ENGINE };
enum class LogLevel { INFO, ERROR };

struct LogLine {
    LogChannel channel;
    LogLevel level;
    std::string text;

    bool operator==(const LogLine&) const = default;
};

// Plain lines, no prefix. Console output can be switched off (tests, benchmarks);
// capture keeps every line in memory until taken.
class Log {
public:
    static void Info(std::string_view text) { Write(LogChannel::GAME, LogLevel::INFO, text); }
    static void Error(std::string_view text) { Write(LogChannel::GAME, LogLevel::ERROR, text); }
    static void EngineInfo(std::string_view text) { Write(LogChannel::ENGINE, LogLevel::INFO, text); }
    static void EngineError(std::string_view text) { Write(LogChannel::ENGINE, LogLevel::ERROR, text); }

    static void Write(LogChannel channel, LogLevel level, std::string_view text);

    static void SetConsoleOutput(bool enabled);
    static void StartCapture();
    static void StopCapture();
    static std::vector<LogLine> Captured();
    static std::vector<LogLine> TakeCaptured();
    static int ErrorCount();
};

} // namespace engine
