/*
 * Keeps the values in memory under a mutex and writes the whole store as JSON when they change.
 * set() gives each change the next version number, and writeUpTo() waits or writes until the
 * version on disk has reached the one its caller needs. On the thread that holds a batch, set()
 * only notes the version, and the end of the outermost batch writes.
 */
#include "engine/files/Settings.h"

#include "engine/base/Log.h"
#include "engine/files/Files.h"

#include <cassert>
#include <limits>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

/// How many corrupt stores are kept, the newest under the plain name.
constexpr int kSetAsideKept = 8;

template <class T> bool fits(const nlohmann::json& number) {
    // A double holds each int and float exactly, so the range is checked before the conversion
    // could lose anything.
    const auto value = number.get<double>();
    return value >= std::numeric_limits<T>::lowest() && value <= std::numeric_limits<T>::max();
}

std::filesystem::path asideName(const std::filesystem::path& file, int age) {
    return file.string() + ".corrupt" + (age > 1 ? "." + std::to_string(age) : "");
}

} // namespace

Settings::Settings(std::filesystem::path file) : file_(std::move(file)) {
    std::error_code error;
    if (std::filesystem::exists(file_, error) && !load()) {
        // load() may have stored some values before it met a bad one.
        values_.clear();
        setAside();
    }
}

Settings::~Settings() {
    std::unique_lock lock(mutex_);
    // This also tries again to write changes whose earlier write failed.
    writeUpTo(lock, version_);
}

void Settings::setAside() {
    std::error_code error;
    // The oldest moves first, so that no rename lands on a file still to be moved: .corrupt.7
    // replaces .corrupt.8, and so on down to .corrupt, which becomes .corrupt.2.
    for (int age = kSetAsideKept - 1; age >= 1; --age) {
        if (std::filesystem::exists(asideName(file_, age), error)) {
            std::filesystem::rename(asideName(file_, age), asideName(file_, age + 1), error);
        }
    }
    const auto aside = asideName(file_, 1);
    std::filesystem::rename(file_, aside, error);
    logWarning("the settings in " + file_.string() + " are corrupt; starting on defaults" +
               (error ? "" : " and keeping them as " + aside.string()));
}

Settings::Batch::Batch(Settings& store) : store_(store) {
    assert(store_.batchDepth_ == 0 || store_.batchThread_ == std::this_thread::get_id());
    if (store_.batchDepth_++ == 0) {
        const std::scoped_lock lock(store_.mutex_);
        // At 0, a batch that sets nothing ends without a write.
        store_.batchVersion_ = 0;
        store_.batchThread_ = std::this_thread::get_id();
    }
}

Settings::Batch::~Batch() {
    if (--store_.batchDepth_ > 0) {
        return;
    }
    std::unique_lock lock(store_.mutex_);
    store_.batchThread_ = std::thread::id();
    // The version is passed by value, because writeUpTo() lets go of the lock while it writes, and
    // another thread's batch may then reset batchVersion_.
    store_.writeUpTo(lock, store_.batchVersion_);
}

template <class T> T Settings::get(const std::string& key) const {
    const std::scoped_lock lock(mutex_);
    const auto found = values_.find(key);
    const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second.value);
    return value ? *value : T{};
}

bool Settings::getBool(const std::string& key) const {
    return get<bool>(key);
}

int Settings::getInteger(const std::string& key) const {
    return get<int>(key);
}

float Settings::getFloat(const std::string& key) const {
    return get<float>(key);
}

std::string Settings::getString(const std::string& key) const {
    return get<std::string>(key);
}

void Settings::set(const std::string& key, Value value) {
    std::unique_lock lock(mutex_);
    // The value is copied, since the lines below still need it. A new key starts at version 0 and
    // gets its real version in the next step.
    auto [found, added] = values_.try_emplace(key, Entry{value});
    if (added || found->second.value != value) {
        found->second = {std::move(value), ++version_};
    }
    if (batchThread_ == std::this_thread::get_id()) {
        // A value that is already there may be another thread's, not on disk yet.
        batchVersion_ = std::max(batchVersion_, found->second.version);
    } else {
        writeUpTo(lock, version_); // What is already there may not be on disk yet.
    }
}

void Settings::writeUpTo(std::unique_lock<std::mutex>& lock, std::uint64_t version) {
    while (written_ < version) {
        if (writing_) {
            // The write waited for may have begun before this caller's change, or may fail, so the
            // version is checked again and this thread writes if need be.
            writeEnded_.wait(lock);
            continue;
        }
        // The text is made under the lock, which is quick for a store of the usual size; the disk
        // is waited for without it.
        writing_ = true;
        // Taken under the same lock as the text, so that the number matches what is written. If it
        // is 7, this write also serves callers that need 5 or 6, while a change 8 made during the
        // write needs another.
        const std::uint64_t writing = version_;
        auto document = nlohmann::json::object();
        for (const auto& [key, entry] : values_) {
            document[key] =
                std::visit([](const auto& held) { return nlohmann::json(held); }, entry.value);
        }
        // `replace` substitutes U+FFFD for invalid UTF-8, on which dump() would otherwise throw.
        const std::string text =
            document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
        const OnFailure onFailure = failed_ ? OnFailure::KeepQuiet : OnFailure::Log;
        lock.unlock();
        const bool saved = replaceFile(file_, text, onFailure);
        lock.lock();
        writing_ = false;
        failed_ = !saved;
        if (saved) {
            written_ = std::max(written_, writing);
        }
        writeEnded_.notify_all();
        if (!saved) {
            return; // Tried once for this caller: the next change tries again.
        }
    }
}

bool Settings::load() {
    // With exceptions off, an unreadable, empty or malformed file gives a discarded value, which
    // is not an object.
    const auto document = nlohmann::json::parse(readFile(file_).value_or(""), nullptr, false);
    if (!document.is_object()) {
        return false;
    }
    for (const auto& [key, value] : document.items()) {
        if (value.is_boolean()) {
            // Loaded entries keep version 0, which counts as on disk because written_ starts at 0
            // too.
            values_[key] = {value.get<bool>()};
        } else if (value.is_number_integer() && fits<int>(value)) {
            values_[key] = {value.get<int>()};
        } else if (value.is_number_float() && fits<float>(value)) {
            values_[key] = {value.get<float>()};
        } else if (value.is_string()) {
            values_[key] = {value.get<std::string>()};
        } else if (!value.is_null()) { // Null is how a float that is no number gets written.
            // A number out of range ends here as well as an array or an object, and makes the
            // whole file count as corrupt.
            return false;
        }
    }
    return true;
}

} // namespace engine
