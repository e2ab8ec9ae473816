/*
 * Reads whole files, and writes them by way of a hidden draft that is flushed to disk before it is
 * renamed. replaceFile() renames over whatever is there, while copyToNewFile() takes only a free
 * name. A draft's name carries the id of its process, from which removeStaleDrafts() tells whether
 * the writer is still running.
 */
#include "engine/files/Files.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace engine {
namespace {

/// The hidden file that is filled before it takes the real name. Two running games never share one.
fs::path draftFor(const fs::path& path) {
    // For a.png and process 123 this is .a.png.123.part, in the same folder because rename()
    // cannot cross file systems.
    return path.parent_path() / formatted(".%s.%d.part", path.filename().c_str(), ::getpid());
}

/// The process that named a draft, if `name` is one.
std::optional<pid_t> draftOwner(std::string_view name) {
    constexpr std::string_view kEnd = ".part";
    if (!name.starts_with('.') || !name.ends_with(kEnd)) {
        return std::nullopt;
    }
    name.remove_suffix(kEnd.size());
    const std::size_t dot = name.rfind('.');
    const std::string_view digits = name.substr(dot + 1);
    pid_t owner = 0;
    // In .a.png.123.part the last dot before the digits is at 6 and the owner is 123. A dot below
    // 2 would leave no file name in front of it. Digits too large for pid_t leave the owner at 0,
    // so the last test turns them down.
    if (dot == std::string_view::npos || dot < 2 || digits.empty() || digits.front() == '0' ||
        std::from_chars(digits.data(), digits.data() + digits.size(), owner).ptr !=
            digits.data() + digits.size() ||
        owner <= 0) {
        return std::nullopt;
    }
    return owner;
}

bool fill(const fs::path& path, std::string_view bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    // fflush() empties the stdio buffer and fsync() the system's; without both, the new name could
    // reach the disk before the bytes do.
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() &&
                         std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0;
    // fclose() comes first so that the file is closed even when the write has failed.
    return std::fclose(file) == 0 && written;
}

/// Renames unless the new name is taken, which fails with EEXIST.
bool renameToFreeName(const fs::path& from, const fs::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    // Network file systems lack that flag, but a hard link never replaces a file either.
    if (errno != EINVAL || ::link(from.c_str(), to.c_str()) != 0) {
        // errno is left for the caller, to whom EEXIST from either call means that the name is
        // taken.
        return false;
    }
    ::unlink(from.c_str());
    return true;
}

void giveUp(const fs::path& path, const fs::path& draft, OnFailure onFailure) {
    // Taken before unlink(), which may change errno.
    const std::string reason = std::generic_category().message(errno);
    ::unlink(draft.c_str());
    if (onFailure == OnFailure::Log) {
        logWarning("cannot write " + path.string() + ": " + reason);
    }
}

} // namespace

std::optional<std::string> readFile(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) {
        return std::nullopt;
    }
    std::string bytes(size, '\0');
    // If the file has shrunk since its size was taken, the read falls short and fails, so no zero
    // padding is returned.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
        return std::nullopt;
    }
    return bytes;
}

bool replaceFile(const fs::path& path, std::string_view bytes, OnFailure onFailure) {
    const fs::path draft = draftFor(path);
    if (fill(draft, bytes) && std::rename(draft.c_str(), path.c_str()) == 0) {
        return true;
    }
    giveUp(path, draft, onFailure);
    return false;
}

void removeStaleDrafts(const fs::path& folder) {
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const auto owner = draftOwner(entry->path().filename().native());
        std::error_code gone; // Another game may have got there first.
        // Signal 0 delivers nothing and only asks whether the process exists. Just ESRCH says that
        // it does not; with another error, such as EPERM for another user's process, the draft
        // stays.
        if (owner && *owner != ::getpid() && ::kill(*owner, 0) != 0 && errno == ESRCH &&
            entry->symlink_status(gone).type() == fs::file_type::regular) {
            fs::remove(entry->path(), gone);
            logDebug("removed the draft " + entry->path().string() + " of an ended process");
        }
    }
}

std::optional<fs::path> copyToNewFile(const fs::path& source, const fs::path& wanted) {
    const auto bytes = readFile(source);
    if (!bytes) {
        logWarning("cannot read " + source.string());
        return std::nullopt;
    }
    std::error_code ignored; // If this fails, so does the write.
    fs::create_directories(wanted.parent_path(), ignored);

    const fs::path draft = draftFor(wanted);
    fs::path path = wanted;
    bool canGoOn = fill(draft, *bytes);
    // The draft is filled once and kept through the tries. Only a taken name leads to another try,
    // and each new name is built from `wanted`, so the numbers do not pile up.
    for (int copy = 2; canGoOn; ++copy) {
        if (renameToFreeName(draft, path)) {
            return path;
        }
        canGoOn = errno == EEXIST;
        path.replace_filename(
            formatted("%s (%d)%s", wanted.stem().c_str(), copy, wanted.extension().c_str()));
    }
    giveUp(wanted, draft, OnFailure::Log);
    return std::nullopt;
}

} // namespace engine
