/*
 * Passes each line to one sink for the whole process, or to standard error while none is set. The
 * log functions all go through write(), which shares a mutex with setLogSink().
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <mutex>
#include <string>

namespace engine {
namespace {

// Held while the sink runs, so a sink must not log or call setLogSink() itself: the lock is not
// recursive.
std::mutex sinkMutex;
LogSink currentSink;

void write(const LogLine& line) {
    const std::scoped_lock lock(sinkMutex);
    if (currentSink) {
        currentSink(line);
    } else if (line.level != LogLevel::Debug) {
        printLogLine(line);
    }
}

} // namespace

void setLogSink(LogSink sink) {
    const std::scoped_lock lock(sinkMutex);
    currentSink = std::move(sink);
}

void printLogLine(const LogLine& line) {
    std::string prefix;
    if (line.level != LogLevel::Debug) {
        prefix = line.level == LogLevel::Warning ? "warning: " : "error: ";
    } else if (!line.tag.empty()) {
        prefix = std::string(line.tag) + ": ";
    }
    // The text is a view that need not end in a null, so its length is given.
    std::fprintf(stderr, "%s%.*s\n", prefix.c_str(), static_cast<int>(line.text.size()),
                 line.text.data());
}

void logDebug(std::string_view text, std::string_view tag) {
    write({LogLevel::Debug, tag, text});
}

void logWarning(std::string_view text) {
    write({LogLevel::Warning, {}, text});
}

void logError(std::string_view text) {
    write({LogLevel::Error, {}, text});
}

} // namespace engine
