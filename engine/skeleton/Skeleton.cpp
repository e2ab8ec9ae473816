/*
 * Plays a skeleton's animations and draws the figure. The front entry of track_ is the one
 * playing; step() moves time_ on each frame, passes to the next entry when one has run out, and
 * has strikePose() work out pose_. After a change of animation the new pose is blended with the
 * one saved in blendStart_. draw() and boundingBox() both read pose_ through forEachPiece(), so
 * they agree on which pieces show.
 */
#include "engine/skeleton/Skeleton.h"

#include "engine/Services.h"
#include "engine/base/Time.h"
#include "engine/files/Assets.h"
#include "engine/render/Batcher.h"

namespace engine {
namespace {

constexpr Curve kBlendCurve{{0.4f, 0}, {0.6f, 1}};

// Each timeline's target is an index into `parts`, and `property` picks the member that it sets.
// Parts without a timeline keep the value they have.
template <class Value, class Part>
void applyAll(const std::vector<Timeline<Value>>& timelines, float time, std::vector<Part>& parts,
              Value Part::*property) {
    for (const Timeline<Value>& timeline : timelines) {
        timeline.apply(time, parts[timeline.target].*property);
    }
}

Rect united(const Rect& a, const Rect& b) {
    // fmin and fmax pass over the empty rectangle, whose edges are not numbers.
    const Vec2 low{std::fmin(a.left(), b.left()), std::fmin(a.bottom(), b.bottom())};
    const Vec2 high{std::fmax(a.right(), b.right()), std::fmax(a.top(), b.top())};
    // The second value is a size, not a corner: 2 to 10 united with 5 to 30 gives 2 and 28.
    return {low, high - low};
}

} // namespace

std::shared_ptr<Skeleton> Skeleton::create(const std::string& skeletonName,
                                           const std::string& atlasName) {
    return std::make_shared<Skeleton>(skeletonName,
                                      SkeletonDefinition::load(skeletonName, atlasName));
}

// A definition that could not be loaded is replaced by a default one, so that the other methods
// can use definition_ without testing an optional.
Skeleton::Skeleton(std::string name, std::optional<SkeletonDefinition> definition)
    : name_(std::move(name)), definition_(std::move(definition).value_or(SkeletonDefinition{})),
      pose_(definition_.setupPose) {
    everyFrame(&Skeleton::step);
}

void Skeleton::setAnimation(std::string_view name, Play play) {
    if (const auto entry = entryFor(name, play)) {
        // Replaces the whole track, queued animations included. An unknown name never gets here,
        // so the current animation plays on.
        track_ = {*entry};
        time_ = 0;
        beginBlend();
    }
}

void Skeleton::queueAnimation(std::string_view name, Play play) {
    if (track_.empty()) {
        setAnimation(name, play);
    } else if (const auto entry = entryFor(name, play)) {
        track_.push_back(*entry);
    }
}

std::string_view Skeleton::animation() const {
    return track_.empty() ? std::string_view() : track_.front().name;
}

std::optional<Skeleton::Entry> Skeleton::entryFor(std::string_view name, Play play) const {
    const auto found = definition_.animations.find(name);
    if (found != definition_.animations.end()) {
        // Points into definition_.animations, so that container must not change while entries
        // exist.
        return Entry{found->first, &found->second, play};
    }
    if (!definition_.slots.empty()) { // A figure that failed to load has been reported already.
        assets().reportFault(name_, "there is no animation \"" + std::string(name) + "\"");
    }
    return std::nullopt;
}

void Skeleton::beginBlend() {
    // Starts from the pose as it stands, even in the middle of another blend, so that the figure
    // does not jump.
    blendStart_ = pose_;
    blendLeft_ = definition_.blend;
}

void Skeleton::step() {
    if (track_.empty()) {
        return;
    }
    time_ += kFrameSeconds;
    // A copy, because pop_front() below would destroy the entry that a reference led to.
    const Entry current = track_.front();
    if (hasElapsed(time_, current.animation->duration)) {
        // A repeating animation leaves at the end of its round if another is queued. Otherwise it
        // stays in front and goes round again.
        if (track_.size() > 1 || current.play == Play::Once) {
            track_.pop_front();
        }
        if (track_.empty()) {
            // The last animation's pose is struck once more, at its end and unblended. With the
            // track now empty, later steps return early and the figure keeps that pose.
            blendLeft_ = 0;
            strikePose(*current.animation);
            return;
        }
        // Carries the excess time into what follows, so that no time is lost: a duration of 1
        // passed at 1.01 goes on from 0.01.
        time_ = std::max(time_ - current.animation->duration, 0.0);
        // An animation that follows itself is drawn to join up, and a blend would make it falter.
        if (track_.front().animation != current.animation) {
            beginBlend();
        }
    }
    blendLeft_ = std::max(blendLeft_ - static_cast<float>(kFrameSeconds), 0.0f);
    strikePose(*track_.front().animation);
}

void Skeleton::strikePose(const SkeletonDefinition::Animation& animation) {
    const auto time = static_cast<float>(time_);
    // Starting afresh from the setup pose keeps traces of an earlier animation out of parts that
    // this one does not move.
    pose_ = definition_.setupPose;
    applyAll(animation.rotations, time, pose_.bones, &Placement::rotation);
    applyAll(animation.translations, time, pose_.bones, &Placement::position);
    applyAll(animation.scales, time, pose_.bones, &Placement::scale);
    applyAll(animation.colors, time, pose_.slots, &SlotLook::color);
    applyAll(animation.attachments, time, pose_.slots, &SlotLook::attachment);
    // Also guards the division, as blendLeft_ never exceeds definition_.blend and so stays 0 when
    // that is 0. With a blend of 0.2 and 0.05 left, the curve is read at 0.75.
    if (blendLeft_ > 0) {
        pose_ = lerp(blendStart_, pose_, kBlendCurve.at(1 - blendLeft_ / definition_.blend));
    }
}

void Skeleton::forEachPiece(const Transform& transform, const PieceVisitor& visitor) const {
    std::vector<Transform> bones;
    bones.reserve(pose_.bones.size());
    // A parent must come before its children in the definition, because bones[*parent] is read
    // while the list is still being filled. A bone without a parent hangs from `transform`.
    for (std::size_t i = 0; i < pose_.bones.size(); ++i) {
        const auto parent = definition_.boneParents[i];
        bones.push_back((parent ? bones[*parent] : transform) * pose_.bones[i].transform());
    }
    for (std::size_t i = 0; i < pose_.slots.size(); ++i) {
        const SlotLook& look = pose_.slots[i];
        // kNothing is -1, so it must be ruled out before the cast to an index.
        if (look.attachment != SlotLook::kNothing && look.color.opacity > 0) {
            const SkeletonDefinition::Slot& slot = definition_.slots[i];
            const auto& attachment = slot.attachments[static_cast<std::size_t>(look.attachment)];
            visitor(attachment.picture, bones[slot.bone] * attachment.placement, look.color);
        }
    }
}

Rect Skeleton::boundingBox() const {
    Rect box = kEmptyRect;
    // transform() leads to the parent's space, in which the box is measured. If no piece shows,
    // the empty rectangle is returned.
    forEachPiece(transform(), [&](const Picture& picture, const Transform& placed, SlotColor) {
        // A piece at scale 0 shows nothing, so it must not stretch the figure's box to its place.
        if (!placed.isFlat()) {
            box = united(box, placed.bounds({{}, picture.size}));
        }
    });
    return box;
}

void Skeleton::draw(Batcher& batcher, const Transform& transform) const {
    forEachPiece(transform, [&](const Picture& picture, const Transform& placed, SlotColor color) {
        batcher.add(picture, placed, {.tint = color.tint, .opacity = color.opacity});
    });
}

} // namespace engine
