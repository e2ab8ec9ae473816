/*
 * Builds a particle definition from a property list: it starts from the defaults, lays the file's
 * values over them and then checks the result. Reader picks the way to read a value by the
 * member's type, and composite values are read as several plain numbers. A bad colour, or the lack
 * of a texture or of a positive lifespan, is reported and rejects the whole definition.
 */
#include "engine/particles/ParticleDefinition.h"

#include "engine/Services.h"
#include "engine/files/Assets.h"
#include "engine/files/PropertyList.h"

#include <algorithm>
#include <charconv>

namespace engine {
namespace {

/// Far more than any effect needs; it keeps a mangled count from stalling the game.
constexpr float kMaxCount = 5000;

std::optional<Color> parseColor(const std::string& text) {
    constexpr std::size_t kLength = std::string_view("#rrggbb").size();
    unsigned rgb = 0;
    const char* end = text.data() + text.size();
    // The length is checked first, so text[0] exists. The parse must reach the end, which refuses
    // a stray letter. "#ff8000" gives 0xff8000, whose bytes are 255, 128 and 0.
    if (text.size() != kLength || text[0] != '#' ||
        std::from_chars(text.data() + 1, end, rgb, 16).ptr != end) {
        return std::nullopt;
    }
    return Color{static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                 static_cast<std::uint8_t>(rgb)};
}

/// Reads each value that the file has over its default.
struct Reader {
    const PropertyList& file;

    void operator()(const std::string& key, float& value) const { value = file.number(key, value); }
    void operator()(const std::string& key, int& count) const {
        // Clamped before the cast, as a float beyond the range of int has no defined conversion. A
        // fraction is cut off: 7.9 gives 7, and 9000 gives 5000.
        count = static_cast<int>(
            std::clamp(file.number(key, static_cast<float>(count)), 0.0f, kMaxCount));
    }
    void operator()(const std::string& key, Spread& value) const {
        (*this)(key, value.mean);
        (*this)(key + "Variance", value.variance);
    }
    void operator()(const std::string& key, Vec2& value) const {
        (*this)(key + "X", value.x);
        (*this)(key + "Y", value.y);
    }
    void operator()(const std::string& key, std::string& text) const {
        if (const PropertyList* found = file.find(key)) {
            text = found->text;
        }
    }
    // Unlike the other readers, this gives false for an absent key, whatever the flag held before.
    void operator()(const std::string& key, bool& flag) const {
        const PropertyList* found = file.find(key);
        flag = found != nullptr && found->text == "true";
    }
    // For members that must stay within 0 to 1: 1.5 becomes 1. The plain float reader sets no
    // limits, so these have to be read by name.
    void share(const std::string& key, float& value) const {
        value = std::clamp(file.number(key, value), 0.0f, 1.0f);
    }
};

} // namespace

std::optional<ParticleDefinition> ParticleDefinition::load(const std::string& name) {
    const auto file = PropertyList::load(name);
    if (!file) {
        return std::nullopt;
    }
    ParticleDefinition definition;
    const Reader read{*file};
    read("texture", definition.texture);
    read("duration", definition.duration);
    read("emissionRate", definition.emissionRate);
    read("burst", definition.burst);
    read("maxParticles", definition.maxParticles);
    read("lifespan", definition.lifespan);
    read("scatter", definition.scatter);
    read("angle", definition.angle);
    read("speed", definition.speed);
    read("gravity", definition.gravity);
    read("drag", definition.drag);
    read("startSize", definition.startSize);
    read("endScale", definition.endScale);
    read("rotation", definition.rotation);
    read("spin", definition.spin);
    read("alignToFlight", definition.alignToFlight);
    read.share("opacity", definition.opacity);
    read.share("fadeIn", definition.fadeIn);
    read.share("fadeOut", definition.fadeOut);
    read.share("glow", definition.glow);

    if (const PropertyList* colors = file->find("colors"); colors && !colors->items.empty()) {
        // The default white must not stay among the file's colours. An empty array leaves it in
        // place, so the list keeps at least one entry, which ParticleSystem::newParticle() needs
        // because it divides by the list's size.
        definition.colors.clear();
        for (const PropertyList& item : colors->items) {
            const auto color = parseColor(item.text);
            if (!color) {
                assets().reportFault(name, "\"" + item.text + "\" is not a colour");
                return std::nullopt;
            }
            definition.colors.push_back(*color);
        }
    }
    // A missing lifespan leaves the mean at its default of 0, so this test catches it as well as a
    // negative one.
    if (definition.texture.empty() || definition.lifespan.mean <= 0) {
        assets().reportFault(name, "a particle definition needs a texture and a lifespan");
        return std::nullopt;
    }
    return definition;
}

} // namespace engine
