#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace engine {

/// Discards standard error for as long as it lives. The system's display and sound libraries
/// chatter there while SDL tries one after another, which would bury our one clear line.
class QuietStandardError {
public:
    QuietStandardError() {
        if (const int nowhere = ::open("/dev/null", O_WRONLY); nowhere >= 0) {
            ::dup2(nowhere, STDERR_FILENO);
            ::close(nowhere);
        }
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;
    ~QuietStandardError() {
        if (original_ >= 0) {
            ::dup2(original_, STDERR_FILENO);
            ::close(original_);
        }
    }

private:
    int original_ = ::dup(STDERR_FILENO);
};

} // namespace engine
