// Any text as the user's XDG folders file. scripts/fuzz.sh builds and runs it.

#include "desktop/Folders.h"

#include <climits>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    bool unusable = false;
    if (const auto folder = velvetine::picturesFolderIn(text, unusable)) {
        const std::string& path = folder->native();
        if (path.size() > PATH_MAX || path.find('\0') != std::string::npos) {
            std::abort();
        }
    }
    return 0;
}
