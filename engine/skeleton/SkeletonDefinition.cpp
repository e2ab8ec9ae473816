/*
 * Turns an atlas file and a skeleton file into a SkeletonDefinition, checking as it reads. The
 * atlas goes first, because attachments are looked up among its regions. Names in the files become
 * indices, so bones are read before the slots that hang on them, and both before the timelines
 * that move them. A fault anywhere is thrown as an exception and ends in readAsset, which reports
 * it and gives nothing, so a half-read figure never gets out.
 */
#include "engine/skeleton/SkeletonDefinition.h"

#include "engine/Services.h"
#include "engine/base/Time.h"
#include "engine/files/Assets.h"
#include "engine/render/TextureCache.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Json = nlohmann::json;
using Regions = std::map<std::string, Picture>;

/// Far beyond any figure; it keeps a mangled number from overflowing.
constexpr double kMaxMagnitude = 100000;

// Callers build the fault text before the test is made, so that text must be valid to form even
// when the condition holds.
void require(bool condition, const std::string& fault) {
    if (!condition) {
        throw std::runtime_error(fault);
    }
}

std::string inQuotes(const std::string& name) {
    return '"' + name + '"';
}

// Looping over a plain JSON number would visit it as a single element; get_ref throws for anything
// but an array. The reference points into the document and lives as long as it does.
const Json::array_t& list(const Json& json) {
    return json.get_ref<const Json::array_t&>();
}

const Json::object_t& entries(const Json& json) {
    return json.get_ref<const Json::object_t&>();
}

// The range is tested on the double, before narrowing, so the casts that callers make to int or to
// a byte cannot overflow.
float number(const Json& json, double low, double high) {
    const auto value = json.get<double>();
    require(value >= low && value <= high, "the number " + json.dump() + " is out of range");
    return static_cast<float>(value);
}

float scalar(const Json& json) {
    return number(json, -kMaxMagnitude, kMaxMagnitude);
}

Vec2 pair(const Json& json) {
    return {scalar(json.at(0)), scalar(json.at(1))};
}

// All four channels must be given. A fraction is cut off, so 254.9 becomes 254.
SlotColor color(const Json& json) {
    const auto channel = [&](std::size_t i) {
        return static_cast<std::uint8_t>(number(json.at(i), 0, 255));
    };
    return {{channel(0), channel(1), channel(2)}, channel(3)};
}

// The handles' x stays from 0 to 1 because Curve::at finds its point by halving, which needs time
// never to run backwards. Their y may overshoot.
Curve curve(const Json& json) {
    if (json == "step") {
        return {.stepped = true};
    }
    return {{number(json.at(0), 0, 1), scalar(json.at(1))},
            {number(json.at(2), 0, 1), scalar(json.at(3))}};
}

/// What `read` makes of a member that may be left out.
template <class Value, class Read>
Value member(const Json& object, const char* key, Read read, Value otherwise) {
    // The test must come first, since operator[] on a const object may not be asked for a missing
    // key. A member that is present but null still goes to `read`.
    return object.contains(key) ? read(object[key]) : otherwise;
}

Placement placement(const Json& json) {
    return {member(json, "position", pair, Vec2{}), member(json, "rotation", scalar, 0.0f),
            member(json, "scale", pair, Vec2{1, 1})};
}

// The reader's return type picks the kind of timeline: `scalar` makes one of floats, `pair` one of
// Vec2.
template <class Read> auto timeline(const Json& json, std::size_t target, Read readValue) {
    Timeline<decltype(readValue(json))> result{target};
    for (const Json& key : list(json.at("keys"))) {
        const float time = number(key.at(0), 0, kMaxMagnitude);
        // Equal times are refused too, because Timeline::apply divides by the gap between
        // neighbouring keys. The comparison is between floats, so times that differ only beyond
        // that precision count as equal.
        require(result.keys.empty() || time > result.keys.back().time, "keys are out of order");
        // A key without a third element gets the default curve, a straight line: half the time
        // covers half the way.
        result.keys.push_back(
            {time, readValue(key.at(1)), key.size() > 2 ? curve(key[2]) : Curve{}});
    }
    return result;
}

/// Numbers the bones, the slots or one slot's attachments in the order of the file.
class Names {
public:
    explicit Names(std::string kind) : kind_(std::move(kind)) {}

    void add(const std::string& name) {
        // The size is taken before the insertion, so the first name gets 0 and the second 1. A
        // name already present is not inserted, which makes `second` false.
        require(indices_.emplace(name, indices_.size()).second,
                "the " + kind_ + " " + inQuotes(name) + " is listed twice");
    }
    bool has(const std::string& name) const { return indices_.contains(name); }
    std::size_t indexOf(const std::string& name) const {
        require(has(name), "there is no " + kind_ + " " + inQuotes(name));
        return indices_.at(name);
    }

private:
    std::string kind_;
    std::map<std::string, std::size_t> indices_;
};

Regions readAtlas(const Json& file) {
    const PicturePtr page = textures().load(file.at("picture").get<std::string>());
    textures().finishLoading(); // Regions are cut from its ink.
    Regions regions;
    for (const auto& [name, block] : entries(file.at("regions"))) {
        const auto pixels = [&block](std::size_t i) {
            return static_cast<int>(number(block.at(i), 0, kMaxMagnitude));
        };
        const PixelRect area{pixels(0), pixels(1), {pixels(2), pixels(3)}};
        // Coordinates cannot be negative, so testing the far corner is enough. The block [2, 2,
        // 40, 120] reaches (42, 122).
        const PixelSize reach{area.x + area.size.width, area.y + area.size.height};
        require(Rect{{}, page->size}.contains(reach.toVec2()),
                "the region " + inQuotes(name) + " lies outside the picture");
        regions.emplace(name, page->region(area));
    }
    return regions;
}

// Builds one definition and is then spent, as `read` moves the result out. The regions must
// outlive it.
class SkeletonReader {
public:
    explicit SkeletonReader(const Regions& regions) : regions_(regions) {}

    SkeletonDefinition read(const Json& file) && {
        for (const Json& bone : list(file.at("bones"))) {
            readBone(bone);
        }
        for (const Json& slot : list(file.at("slots"))) {
            readSlot(slot);
        }
        for (const auto& [name, animation] : entries(file.at("animations"))) {
            result_.animations.emplace(name, readAnimation(animation));
        }
        result_.blend = member(file, "blend", scalar, 0.0f);
        return std::move(result_);
    }

private:
    void readBone(const Json& json) {
        const std::string name = json.at("name");
        auto& parentIndex = result_.boneParents.emplace_back();
        if (json.contains("parent")) {
            const std::string parent = json["parent"];
            // The bone's own name is added after this test, so it cannot be its own parent. A
            // parent's index is therefore lower than its child's, and one pass in order meets
            // parents first.
            require(bones_.has(parent), "the bone " + inQuotes(name) + " has the parent " +
                                            inQuotes(parent) +
                                            ", which is missing, listed later or part of a cycle");
            parentIndex = bones_.indexOf(parent);
        }
        bones_.add(name);
        result_.setupPose.bones.push_back(placement(json));
    }

    void readSlot(const Json& json) {
        slots_.add(json.at("name"));
        // The slots, their attachment names and their setup looks grow together, so this index
        // fits all three.
        const std::size_t index = result_.slots.size();
        auto& slot = result_.slots.emplace_back();
        slot.bone = bones_.indexOf(json.at("bone"));
        Names& names = attachments_.emplace_back("attachment");
        for (const Json& attachment : list(json.at("attachments"))) {
            const std::string region = attachment.at("region");
            require(regions_.contains(region), "the atlas has no region " + inQuotes(region));
            // The region's name doubles as the attachment's. Names and attachments are added in
            // step, so an index from one fits the other; a region may appear once in a slot, but
            // also in other slots.
            names.add(region);
            const Picture& picture = regions_.at(region);
            const Placement at = placement(attachment);
            slot.attachments.push_back({picture, Transform::placing(at.position, at.rotation,
                                                                    at.scale, picture.size / 2)});
        }
        // Must follow the loop above, which fills the names that attachmentOf searches.
        result_.setupPose.slots.push_back({attachmentOf(index, json.at("attachment")),
                                           member(json, "color", color, SlotColor{})});
    }

    int attachmentOf(std::size_t slot, const Json& name) const {
        return name.is_null() ? SlotLook::kNothing
                              : static_cast<int>(attachments_[slot].indexOf(name));
    }

    SkeletonDefinition::Animation readAnimation(const Json& json) const {
        SkeletonDefinition::Animation result{
            number(json.at("duration"), kFrameSeconds, kMaxMagnitude)};
        for (const Json& line : list(json.at("timelines"))) {
            // The first member that matches decides: a line with both "rotate" and "scale" is read
            // as a rotation.
            if (line.contains("rotate")) {
                result.rotations.push_back(timeline(line, bones_.indexOf(line["rotate"]), scalar));
            } else if (line.contains("translate")) {
                result.translations.push_back(
                    timeline(line, bones_.indexOf(line["translate"]), pair));
            } else if (line.contains("scale")) {
                result.scales.push_back(timeline(line, bones_.indexOf(line["scale"]), pair));
            } else if (line.contains("color")) {
                result.colors.push_back(timeline(line, slots_.indexOf(line["color"]), color));
            } else {
                require(line.contains("attachment"), "a timeline is of no known kind");
                const std::size_t slot = slots_.indexOf(line["attachment"]);
                // The same name may have different indices in two slots, so the reader of values
                // has to know the slot. Its int result makes a timeline that switches without
                // blending.
                result.attachments.push_back(timeline(
                    line, slot, [&](const Json& name) { return attachmentOf(slot, name); }));
            }
        }
        return result;
    }

    const Regions& regions_;
    Names bones_{"bone"};
    Names slots_{"slot"};
    std::vector<Names> attachments_;
    SkeletonDefinition result_;
};

/// What `read` makes of a JSON asset. Whatever goes wrong is reported as a fault of that asset.
template <class Read>
auto readAsset(const std::string& name, Read read) -> std::optional<decltype(read(Json{}))> {
    if (const auto text = assets().read(name)) {
        try {
            // The parsed document is a temporary that lasts until `read` returns, so results must
            // not refer into it.
            return read(Json::parse(*text));
        } catch (const std::exception& fault) {
            assets().reportFault(name, fault.what());
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<SkeletonDefinition> SkeletonDefinition::load(const std::string& skeletonName,
                                                           const std::string& atlasName) {
    const auto regions = readAsset(atlasName, readAtlas);
    // Without regions the skeleton file is not opened, so a faulty atlas causes no further reports
    // about missing regions.
    if (!regions) {
        return std::nullopt;
    }
    return readAsset(skeletonName,
                     [&](const Json& file) { return SkeletonReader(*regions).read(file); });
}

} // namespace engine
