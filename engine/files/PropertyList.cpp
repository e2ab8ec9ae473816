/*
 * Turns an XML property list into a tree of dictionaries, arrays and scalar texts, and looks
 * values up in it. load() has pugixml parse the asset and then walks the elements recursively; the
 * first fault ends the walk and is reported under the asset's name. Scalars stay text until
 * number() converts them.
 */
#include "engine/files/PropertyList.h"

#include "engine/Services.h"
#include "engine/base/Text.h"
#include "engine/files/Assets.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <pugixml.hpp>

namespace engine {
namespace {

/// Deeper nesting than any real file has; it keeps a mangled one from exhausting the stack.
constexpr int kMaxDepth = 32;

/// Fills `value` from the element. Gives what is wrong with the element, or an empty text.
std::string parse(const pugi::xml_node& element, PropertyList& value, int depth) {
    const std::string name = element.name();
    if (depth > kMaxDepth) {
        return "values are nested too deeply";
    }
    std::string fault;
    if (name == "dict") {
        value.kind = PropertyList::Kind::Dictionary;
        // Keys and values alternate as siblings, so each round moves on by two.
        for (auto key = element.first_child(); key && fault.empty();
             key = key.next_sibling().next_sibling()) {
            if (std::string_view(key.name()) != "key" || !key.next_sibling()) {
                return "keys and values do not pair up in a dictionary";
            }
            // The slot is emptied first, so if a key occurs twice, the later value replaces the
            // earlier one whole.
            fault = parse(key.next_sibling(), value.entries[key.child_value()] = {}, depth + 1);
        }
    } else if (name == "array") {
        value.kind = PropertyList::Kind::Array;
        for (auto item = element.first_child(); item && fault.empty(); item = item.next_sibling()) {
            fault = parse(item, value.items.emplace_back(), depth + 1);
        }
    } else if (name == "true" || name == "false") {
        // The element has no content to keep, so its name serves as the text.
        value.text = name;
    } else if (name == "key" || name.empty()) {
        // Reached by a key where a value belongs, and by a node without a name, such as stray
        // text.
        return "a value is missing";
    } else {
        value.text = element.child_value();
    }
    return fault;
}

} // namespace

std::optional<PropertyList> PropertyList::load(std::string_view name) {
    const auto bytes = assets().read(name);
    if (!bytes) {
        return std::nullopt;
    }
    pugi::xml_document document;
    PropertyList root;
    std::string fault;
    if (const auto result = document.load_buffer(bytes->data(), bytes->size()); !result) {
        fault = formatted("%s at byte %td", result.description(), result.offset);
    } else if (const auto dictionary = document.child("plist").child("dict")) {
        fault = parse(dictionary, root, 0);
    } else {
        fault = "there is no root dictionary";
    }
    if (!fault.empty()) {
        assets().reportFault(name, "malformed property list: " + fault);
        return std::nullopt;
    }
    return root;
}

const PropertyList* PropertyList::find(std::string_view key) const {
    const auto found = entries.find(key);
    return found == entries.end() ? nullptr : &found->second;
}

float PropertyList::number(std::string_view key, float fallback) const {
    const PropertyList* value = find(key);
    if (value == nullptr) {
        return fallback;
    }
    const std::string& digits = value->text;
    // from_chars() takes neither leading blanks nor a plus sign, so they are skipped: " +12px" is
    // read from index 2 and gives 12. If nothing else is there, the start is the end of the text
    // and the result stays 0.
    const std::size_t start = std::min(digits.find_first_not_of(" \t\r\n+"), digits.size());
    float result = 0;
    std::from_chars(digits.data() + start, digits.data() + digits.size(), result);
    // from_chars() also reads "inf" and "nan", which become 0 here.
    return std::isfinite(result) ? result : 0;
}

} // namespace engine
