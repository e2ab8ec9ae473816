#include "engine/files/Settings.h"

#include "engine/base/Log.h"
#include "engine/files/Files.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

template <class T> bool fits(const nlohmann::json& number) {
    const auto value = number.get<double>();
    return value >= std::numeric_limits<T>::lowest() && value <= std::numeric_limits<T>::max();
}

} // namespace

Settings::Settings(std::filesystem::path file) : file_(std::move(file)) {
    std::error_code error;
    if (!std::filesystem::exists(file_, error) || load()) {
        return;
    }
    values_.clear();
    const std::string aside = file_.string() + ".corrupt";
    std::filesystem::rename(file_, aside, error);
    logWarning("the settings in " + file_.string() + " are corrupt; starting on defaults" +
               (error ? "" : " and keeping them as " + aside));
}

template <class T> T Settings::get(const std::string& key) const {
    const std::scoped_lock lock(mutex_);
    const auto found = values_.find(key);
    const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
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
    const std::scoped_lock lock(mutex_);
    if (const auto found = values_.find(key);
        saved_ && found != values_.end() && found->second == value) {
        return;
    }
    values_[key] = std::move(value);
    saved_ = flush();
}

bool Settings::load() {
    const auto document = nlohmann::json::parse(readFile(file_).value_or(""), nullptr, false);
    if (!document.is_object()) {
        return false;
    }
    for (const auto& [key, value] : document.items()) {
        if (value.is_boolean()) {
            values_[key] = value.get<bool>();
        } else if (value.is_number_integer() && fits<int>(value)) {
            values_[key] = value.get<int>();
        } else if (value.is_number_float() && fits<float>(value)) {
            values_[key] = value.get<float>();
        } else if (value.is_string()) {
            values_[key] = value.get<std::string>();
        } else if (!value.is_null()) { // Null is how a float that is no number gets written.
            return false;
        }
    }
    return true;
}

bool Settings::flush() const {
    auto document = nlohmann::json::object();
    for (const auto& [key, value] : values_) {
        document[key] = std::visit([](const auto& held) { return nlohmann::json(held); }, value);
    }
    const std::string text =
        document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
    return replaceFile(file_, text, saved_ ? OnFailure::Log : OnFailure::KeepQuiet);
}

} // namespace engine
