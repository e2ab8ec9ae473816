/*
 * Loads the salon's layout into one property list shared by the whole file and answers position
 * and count queries from it. Initialize has to run first, since until then the list is empty and
 * both totals are 0. Lookups go through entry, which turns a missing key into an empty list, so
 * they chain without null checks.
 */
#include "hair_salon/HairSalonViewConfig.h"

#include "engine/files/Assets.h"
#include "engine/files/PropertyList.h"
#include "hair_salon/DefaultHairstyle.h"
#include "hair_salon/FaceParts.h"

#include <algorithm>

namespace velvetine {
namespace {

constexpr const char* kFile = "HairSalonConfig.plist";
constexpr const char* kFront = "FrontHair";
constexpr const char* kBack = "BackHair";
constexpr const char* kX = "PosX";
constexpr const char* kY = "PosY";

PropertyList layoutFile;

/// The value under the key, or an empty one.
const PropertyList& entry(const PropertyList& parent, std::string_view key) {
    // Static, because callers go on using the returned reference after the function has ended.
    static const PropertyList kNothing;
    const PropertyList* found = parent.find(key);
    return found != nullptr ? *found : kNothing;
}

// Counts the PosX entries alone; PosY is not compared with it.
int strandsListed(const char* set) {
    return static_cast<int>(entry(entry(layoutFile, set), kX).entries.size());
}

// Strand 7 is stored under the text key "7" in both PosX and PosY.
Vec2 rootOf(const char* set, int index) {
    const PropertyList& roots = entry(layoutFile, set);
    const std::string key = std::to_string(index);
    return layout(entry(roots, kX).number(key), entry(roots, kY).number(key));
}

void requireDictionary(const PropertyList& parent, const char* parentName, const char* key) {
    if (entry(parent, key).kind != PropertyList::Kind::Dictionary) {
        assets().reportFault(kFile, formatted("%s has no dictionary \"%s\"", parentName, key));
    }
}

// Goes from the outer dictionary inwards because only the first fault is named: a missing set is
// reported as such, not as a missing PosX.
void checkStrands(const char* set, int needed) {
    requireDictionary(layoutFile, "the layout", set);
    requireDictionary(entry(layoutFile, set), set, kX);
    requireDictionary(entry(layoutFile, set), set, kY);
    const int count = strandsListed(set);
    if (count < needed || count > HairSalonViewConfig::kMaxStrands) {
        assets().reportFault(kFile, formatted("%s has %d strands, but needs %d to %d", set, count,
                                              needed, HairSalonViewConfig::kMaxStrands));
    }
}

} // namespace

void HairSalonViewConfig::Initialize() {
    // A file is reported once, so only its first fault is named.
    layoutFile = PropertyList::load(kFile).value_or(PropertyList{});
    for (const FacePartRow& part : kFaceParts) {
        requireDictionary(layoutFile, "the layout", part.layoutKey);
    }
    checkStrands(kFront, kDefaultFrontStrands);
    checkStrands(kBack, kDefaultBackStrands);
}

Vec2 HairSalonViewConfig::PositionOfObject(std::string_view key) {
    const PropertyList& part = entry(layoutFile, key);
    return layout(part.number(kX), part.number(kY));
}

Vec2 HairSalonViewConfig::PositionOfFrontHair(int index) {
    return rootOf(kFront, index);
}

Vec2 HairSalonViewConfig::PositionOfBackHair(int index) {
    return rootOf(kBack, index);
}

int HairSalonViewConfig::totalFrontHair() {
    // A longer list is reported by checkStrands but still kept, so the cap is applied here: 310
    // entries give 300.
    return std::min(strandsListed(kFront), kMaxStrands);
}

int HairSalonViewConfig::totalBackHair() {
    return std::min(strandsListed(kBack), kMaxStrands);
}

} // namespace velvetine
