#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A value of an XML property list: a dictionary, an array or a scalar, which is kept as its text.
struct PropertyList {
    enum class Kind { Scalar, Dictionary, Array };

    Kind kind = Kind::Scalar;
    std::string text;
    std::map<std::string, PropertyList, std::less<>> entries;
    std::vector<PropertyList> items;

    /// Reads an asset whose root is a dictionary. A missing or malformed one is reported and gives
    /// nothing.
    static std::optional<PropertyList> load(std::string_view name);

    /// The value under the key, or null.
    const PropertyList* find(std::string_view key) const;

    /// The decimal number with which the text under the key begins: 0 if it begins with none, and
    /// `fallback` if there is no such key.
    float number(std::string_view key, float fallback = 0) const;
};

} // namespace engine
