// Any bytes as the settings file: the store reads them or sets them aside, and what it reads
// survives a write. scripts/fuzz.sh builds and runs it.

#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/files/Settings.h"

#include <cstdint>
#include <cstdlib>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

/// A folder of its own, which goes when the run ends.
struct Folder {
    Folder() {
        engine::setLogSink([](const engine::LogLine&) {});
        // In memory if it can be, since every write waits for the disk.
        const fs::path base = fs::is_directory("/dev/shm") ? "/dev/shm" : fs::temp_directory_path();
        path = base / ("settings-fuzz." + std::to_string(::getpid()));
        fs::create_directories(path);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    ~Folder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }

    fs::path path;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Folder folder;
    const fs::path file = folder.path / "settings.json";
    if (!engine::replaceFile(file, std::string_view(reinterpret_cast<const char*>(data), size))) {
        std::abort();
    }
    std::string text;
    {
        engine::Settings store(file);
        text = store.getString("a");
        store.setString("a", text + "!");
    }
    if (engine::Settings(file).getString("a") != text + "!") {
        std::abort();
    }
    return 0;
}
