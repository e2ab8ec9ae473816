#pragma once

#include "engine/render/Picture.h"
#include "engine/skeleton/Pose.h"
#include "engine/skeleton/Timeline.h"

#include <map>
#include <optional>
#include <string>

namespace engine {

/// A jointed figure and its animations, read from two JSON files.
///
/// The atlas names blocks of one picture, as x, y, width and height from its top left corner:
///
///     {"picture": "doll.png", "regions": {"arm": [2, 2, 40, 120]}}
///
/// The skeleton lists its bones, parents first, and its slots, back to front. A slot shows at most
/// one of its attachments, each a region placed by its centre. Bones and attachments may have a
/// "position", a "rotation" and a "scale". Together these make the setup pose.
///
///     {"bones": [{"name": "body"}, {"name": "arm", "parent": "body", "position": [60, 300]}],
///      "slots": [{"name": "arm", "bone": "arm", "attachment": "arm", "color": [255, 255, 255,
///      255],
///                 "attachments": [{"region": "arm", "position": [0, -50]}]}],
///      "blend": 0.3,
///      "animations": {"wave": {"duration": 1, "timelines": [
///          {"rotate": "arm", "keys": [[0, 0, [0.4, 0, 0.6, 1]], [0.5, -90], [1, 0]]}]}}}
///
/// A timeline names a bone to "rotate", "translate" or "scale", or a slot whose "color" or
/// "attachment" (null for none) it sets. A key is a time, a value that replaces the setup pose's,
/// and perhaps a curve: the two handles, or "step".
struct SkeletonDefinition {
    struct Attachment {
        Picture picture;
        Transform placement; ///< From the picture's space to its bone's.
    };

    struct Slot {
        std::size_t bone = 0;
        std::vector<Attachment> attachments;
    };

    struct Animation {
        float duration = 0;
        std::vector<Timeline<float>> rotations;
        std::vector<Timeline<Vec2>> translations;
        std::vector<Timeline<Vec2>> scales;
        std::vector<Timeline<SlotColor>> colors;
        std::vector<Timeline<int>> attachments;
    };

    /// A missing or faulty file is reported, and gives nothing.
    static std::optional<SkeletonDefinition> load(const std::string& skeletonName,
                                                  const std::string& atlasName);

    std::vector<std::optional<std::size_t>> boneParents;
    std::vector<Slot> slots;
    Pose setupPose;
    std::map<std::string, Animation, std::less<>> animations;
    /// The seconds that the figure takes to ease from one animation into another.
    float blend = 0;
};

} // namespace engine
