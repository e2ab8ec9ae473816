#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <variant>

namespace engine {

/// The key-value store that the game shares with its host. A change is on disk when the call that
/// made it returns, or, inside a batch, when the batch ends; if the write fails it is logged, once,
/// and the value lasts until the process ends. A key that is absent or of another type reads as
/// false, 0 or empty. Any thread may use it, and none waits for another's disk for long.
class Settings {
public:
    /// Reads the file if there is one. A corrupt one is set aside, beside the last few set aside
    /// before it, and reported.
    explicit Settings(std::filesystem::path file);
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;
    ~Settings();

    /// Holds back the writing of the calling thread's changes, which are all written at once when
    /// it ends. Another thread's changes are written as ever, and the end waits for none of them
    /// but those its own writes depend on. The frame loop runs each of its steps in one. Batches of
    /// one thread may nest; only one thread at a time may hold them.
    class Batch {
    public:
        explicit Batch(Settings& store);
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        ~Batch();

    private:
        Settings& store_;
    };

    bool getBool(const std::string& key) const;
    int getInteger(const std::string& key) const;
    float getFloat(const std::string& key) const;
    std::string getString(const std::string& key) const;

    void setBool(const std::string& key, bool value) { set(key, value); }
    void setInteger(const std::string& key, int value) { set(key, value); }
    void setFloat(const std::string& key, float value) { set(key, value); }
    void setString(const std::string& key, std::string value) { set(key, std::move(value)); }

private:
    using Value = std::variant<bool, int, float, std::string>;
    struct Entry {
        Value value;
        std::uint64_t version = 0; ///< Of the change that gave it this value.
    };

    template <class T> T get(const std::string& key) const;
    void set(const std::string& key, Value value);
    bool load();
    void setAside();
    /// Returns once the changes up to `version` are on disk, or writing them has failed. Whoever
    /// writes takes all the changes made so far, so that one write serves many callers.
    void writeUpTo(std::unique_lock<std::mutex>& lock, std::uint64_t version);

    const std::filesystem::path file_;
    mutable std::mutex mutex_;
    std::map<std::string, Entry> values_;
    std::uint64_t version_ = 0;      ///< Counts the changes.
    std::uint64_t batchVersion_ = 0; ///< What the open batch must see on disk when it ends.
    std::uint64_t written_ = 0;      ///< The version on disk.
    bool writing_ = false;
    bool failed_ = false; ///< The last write failed, and has been reported.
    std::condition_variable writeEnded_;

    std::atomic<std::thread::id> batchThread_;
    int batchDepth_ = 0; ///< Only the batch's thread uses it.
};

} // namespace engine
