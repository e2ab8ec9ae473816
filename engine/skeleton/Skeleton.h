#pragma once

#include "engine/scene/Node.h"
#include "engine/skeleton/SkeletonDefinition.h"

#include <deque>

namespace engine {

/// A jointed figure that plays animations one after the other, on a single track. When the last has
/// ended it holds its pose. Playing is not an action, so it does not make the node busy.
class Skeleton : public Node {
public:
    enum class Play {
        Once,
        Looped, ///< Over and over, until a pass ends with another animation queued.
    };

    /// A faulty file has been reported, and gives a figure that shows nothing and holds no point.
    static std::shared_ptr<Skeleton> create(const std::string& skeletonName,
                                            const std::string& atlasName);

    Skeleton(std::string name, std::optional<SkeletonDefinition> definition);

    // An unknown animation is reported and changes nothing.

    /// Starts the animation now, in place of all that plays or is queued.
    void setAnimation(std::string_view name, Play play = Play::Once);
    /// Starts the animation when those before it have ended.
    void queueAnimation(std::string_view name, Play play = Play::Once);

    /// Stops playing, and leaves the pose as it is.
    void clearTrack() { track_.clear(); }
    /// Gives every slot the attachment and colour of the setup pose, and leaves the bones as they
    /// are.
    void setSlotsToSetupPose() { pose_.slots = definition_.setupPose.slots; }

    /// The name of what plays; empty if nothing does.
    std::string_view animation() const;
    const Pose& pose() const { return pose_; }

    /// The upright box round all that shows in the present pose.
    Rect boundingBox() const override;

private:
    struct Entry {
        std::string_view name;
        const SkeletonDefinition::Animation* animation = nullptr;
        Play play = Play::Once;
    };

    using PieceVisitor = std::function<void(const Picture&, const Transform&, SlotColor)>;

    std::optional<Entry> entryFor(std::string_view name, Play play) const;
    void beginBlend();
    void step();
    void strikePose(const SkeletonDefinition::Animation& animation);
    /// Visits what shows, back to front; `transform` leads from the node's space to the visitor's.
    void forEachPiece(const Transform& transform, const PieceVisitor& visitor) const;
    void draw(Batcher& batcher, const Transform& transform) const override;

    std::string name_;
    SkeletonDefinition definition_;
    Pose pose_;
    std::deque<Entry> track_; ///< The first one plays.
    double time_ = 0;         ///< Within the first one.
    Pose blendStart_;
    float blendLeft_ = 0;
};

} // namespace engine
