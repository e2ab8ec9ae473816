#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <variant>

namespace engine {

/// The key-value store that the game shares with its host. Every change is written to disk at
/// once; if that fails it is logged, once, and the value lasts until the process ends. A key that
/// is absent or of another type reads as false, 0 or empty. Any thread may use it.
class Settings {
public:
    /// Reads the file if there is one. A corrupt one is set aside and reported.
    explicit Settings(std::filesystem::path file);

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

    template <class T> T get(const std::string& key) const;
    void set(const std::string& key, Value value);
    bool load();
    bool flush() const;

    const std::filesystem::path file_;
    mutable std::mutex mutex_;
    std::map<std::string, Value> values_;
    bool saved_ = true;
};

} // namespace engine
