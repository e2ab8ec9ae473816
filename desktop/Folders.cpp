/*
 * Works out where the game keeps its data, its gallery and its assets when no folder is named.
 * Data and gallery follow the XDG rules: an absolute path in the environment counts, otherwise a
 * fixed place in the home folder. For pictures the user's own user-dirs.dirs is asked first,
 * through picturesFolderIn(). The assets are looked for from the place of the running program.
 */
#include "desktop/Folders.h"

#include "engine/base/FatalError.h"
#include "engine/base/Log.h"
#include "engine/files/Files.h"

#include <climits>
#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace velvetine {
namespace {

/// The blanks of a shell line.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

/// The folder that a line sets after its '=', or nothing if it cannot be used.
std::optional<fs::path> folderOf(std::string_view setting) {
    constexpr std::string_view kHome = "$HOME";
    // A lone quote both starts and ends the text, so the length is checked too; the subtraction
    // below would wrap round otherwise.
    if (!setting.starts_with('"') || setting.size() < 2 || !setting.ends_with('"')) {
        return std::nullopt;
    }
    std::string_view value = setting.substr(1, setting.size() - 2);
    // The length is spelled out because the set holds a null, at which a plain literal would end.
    constexpr std::string_view kNoPathHolds("\r\n\0", 3);
    if (value.size() > PATH_MAX || value.find_first_of(kNoPathHolds) != std::string_view::npos) {
        return std::nullopt;
    }
    // The rest is given as a relative path, which the caller joins to the home folder: "$HOME/Art"
    // gives Art, and "$HOME" alone gives an empty path.
    if (value.starts_with(kHome)) {
        value.remove_prefix(kHome.size());
        if (value.starts_with('/')) {
            value.remove_prefix(1);
        }
        return fs::path(value);
    }
    if (value.starts_with('/')) {
        return fs::path(value);
    }
    return std::nullopt;
}

/// XDG counts a relative path as not set.
fs::path absolutePathIn(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && value[0] == '/' ? value : "";
}

fs::path home() {
    if (fs::path folder = absolutePathIn("HOME"); !folder.empty()) {
        return folder;
    }
    // The user database helps out when HOME is unset or relative; it gives null for a user without
    // an entry.
    if (const passwd* user = ::getpwuid(::getuid())) {
        return user->pw_dir;
    }
    throw engine::FatalError("there is no home folder; name others with --data and --gallery");
}

fs::path baseFolder(const char* variable, const char* inHome) {
    const fs::path folder = absolutePathIn(variable);
    // The home folder is only looked up when needed, so a usable variable spares the error that
    // home() can throw.
    return folder.empty() ? home() / inHome : folder;
}

fs::path picturesFolder() {
    const fs::path file = baseFolder("XDG_CONFIG_HOME", ".config") / "user-dirs.dirs";
    if (const auto text = engine::readFile(file)) {
        bool unusable = false;
        if (const auto folder = picturesFolderIn(*text, unusable)) {
            return home() / *folder; // An absolute path replaces the home folder.
        }
        // Reached only if no line could be used. A missing file, or one without the setting, gives
        // no warning.
        if (unusable) {
            engine::logWarning("the pictures folder that " + file.string() +
                               " names cannot be used; using the default one");
        }
    }
    return baseFolder("XDG_PICTURES_DIR", "Pictures");
}

} // namespace

// The first usable line wins, and unusable ones before it are skipped. `unusable` is only ever set
// here, never cleared, so the caller must start it at false.
std::optional<fs::path> picturesFolderIn(std::string_view text, bool& unusable) {
    constexpr std::string_view kName = "XDG_PICTURES_DIR";
    while (!text.empty()) {
        // A last line without a line break ends with the text. For "ab" the end is 2, and the
        // removal below is held to 2 as well, which empties the text and stops the loop.
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = trimmed(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));

        // A line shorter than the name gives an empty rest, where a plain substr() would throw.
        const std::string_view rest = line.substr(std::min(kName.size(), line.size()));
        if (!line.starts_with(kName) || !(rest.empty() || rest[0] == '=' || isBlank(rest[0]))) {
            continue; // Another setting, or a comment.
        }
        // As in a shell, no blank may stand before the '='. Such a line names the setting but
        // counts as unusable.
        if (auto folder = rest.starts_with('=') ? folderOf(rest.substr(1)) : std::nullopt) {
            return folder;
        }
        unusable = true;
    }
    return std::nullopt;
}

fs::path defaultDataFolder() {
    return baseFolder("XDG_DATA_HOME", ".local/share") / "velvetine";
}

fs::path defaultGalleryFolder() {
    return picturesFolder() / "Velvetine";
}

fs::path defaultAssetFolder() {
    std::error_code error;
    // The link leads to the running program itself, so the result does not depend on the folder it
    // was started from.
    const fs::path programFolder = fs::read_symlink("/proc/self/exe", error).parent_path();
    const fs::path beside = programFolder / "Resources";
    return fs::is_directory(beside, error)
               ? beside
               : (programFolder / VELVETINE_INSTALLED_ASSETS).lexically_normal();
}

} // namespace velvetine
