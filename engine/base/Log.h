#pragma once

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel {
    Debug,   ///< Of use to a developer only.
    Warning, ///< Something failed, and the game carries on without it.
    Error,   ///< The installation is broken.
};

struct LogLine {
    LogLevel level = LogLevel::Debug;
    std::string_view tag;
    std::string_view text;
};

using LogSink = std::function<void(const LogLine&)>;

/// Sends the log to `sink` from now on. Without one, warnings and errors go to standard error and
/// the rest is dropped. Any thread may log; the sink gets one line at a time.
void setLogSink(LogSink sink);

/// Writes the line to standard error.
void printLogLine(const LogLine& line);

void logDebug(std::string_view text, std::string_view tag = {});
void logWarning(std::string_view text);
void logError(std::string_view text);

} // namespace engine
