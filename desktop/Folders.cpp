#include "desktop/Folders.h"

#include "engine/base/FatalError.h"

#include <cstdlib>
#include <fstream>
#include <pwd.h>
#include <regex>
#include <unistd.h>

namespace fs = std::filesystem;

namespace velvetine {
namespace {

/// XDG counts a relative path as not set.
fs::path absolutePathIn(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && value[0] == '/' ? value : "";
}

fs::path home() {
    if (fs::path folder = absolutePathIn("HOME"); !folder.empty()) {
        return folder;
    }
    if (const passwd* user = ::getpwuid(::getuid())) {
        return user->pw_dir;
    }
    throw engine::FatalError("there is no home folder; name others with --data and --gallery");
}

fs::path baseFolder(const char* variable, const char* inHome) {
    const fs::path folder = absolutePathIn(variable);
    return folder.empty() ? home() / inHome : folder;
}

fs::path picturesFolder() {
    const std::regex setting(R"re(\s*XDG_PICTURES_DIR="(\$HOME/?|(?=/))(.*)"\s*)re");
    std::ifstream file(baseFolder("XDG_CONFIG_HOME", ".config") / "user-dirs.dirs");
    std::smatch match;
    for (std::string line; std::getline(file, line);) {
        if (std::regex_match(line, match, setting)) {
            return home() / match.str(2); // An absolute path replaces the home folder.
        }
    }
    return baseFolder("XDG_PICTURES_DIR", "Pictures");
}

} // namespace

fs::path defaultDataFolder() {
    return baseFolder("XDG_DATA_HOME", ".local/share") / "velvetine";
}

fs::path defaultGalleryFolder() {
    return picturesFolder() / "Velvetine";
}

fs::path defaultAssetFolder() {
    std::error_code error;
    const fs::path programFolder = fs::read_symlink("/proc/self/exe", error).parent_path();
    const fs::path beside = programFolder / "Resources";
    return fs::is_directory(beside, error)
               ? beside
               : (programFolder / VELVETINE_INSTALLED_ASSETS).lexically_normal();
}

} // namespace velvetine
