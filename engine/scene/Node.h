#pragma once

#include "engine/actions/ActionRunner.h"
#include "engine/base/Color.h"
#include "engine/base/Transform.h"
#include "engine/timers/Timers.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Batcher;

/// A thing in the scene graph. A node owns its children, so a plain pointer to a child is good for
/// as long as the child stays in its parent; whoever may outlive the parent keeps a weak_ptr.
///
/// A node's actions and timers run only while it is part of the running scene. Any of their
/// callbacks may remove the node, stop actions, cancel timers or replace the scene.
class Node : public std::enable_shared_from_this<Node> {
public:
    static constexpr int kNoTag = -1;

    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    // The tree. Children of negative z are drawn before their parent; equal z in the order added.

    template <class T> T* add(std::shared_ptr<T> child, int z = 0) {
        T* added = child.get();
        attach(std::move(child), z);
        return added;
    }
    /// Also ends the actions and timers of the node and of all below it.
    void removeFromParent();
    void removeAllChildren();
    void removeChildrenIf(const std::function<bool(const Node&)>& condition);

    Node* parent() const { return parent_; }
    /// The children, back to front.
    const std::vector<std::shared_ptr<Node>>& children() const;
    Node* childByTag(int tag) const;
    /// Calls `visitor` for this node and all below it, back to front. It must not change the tree.
    void forEachNode(const std::function<void(Node&)>& visitor);

    int z() const { return z_; }
    void setZ(int z);
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // Its place in its parent. Children measure from the node's lower left corner.

    Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    Vec2 scale() const { return scale_; }
    void setScale(Vec2 scale) { scale_ = scale; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScaleX(float scale) { scale_.x = scale; }
    void setScaleY(float scale) { scale_.y = scale; }
    /// In degrees, clockwise, kept exactly as set.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    /// The point that it scales and turns about, as a share of its size.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    /// Its size before scaling.
    Vec2 size() const { return size_; }

    /// From the node's own space to its parent's.
    Transform transform() const;
    /// From the node's own space to the window's.
    Transform worldTransform() const;
    Vec2 toWorld(Vec2 localPoint) const { return worldTransform().apply(localPoint); }
    /// Gives kNowhere if the node or one of its parents has scale 0.
    Vec2 toLocal(Vec2 worldPoint) const { return worldTransform().unapply(worldPoint); }

    /// The upright box round the node in its parent's space, visible or not. At scale 0 it shrinks
    /// to the node's position, where a box test still meets it.
    virtual Rect boundingBox() const { return transform().bounds({{}, size_}); }
    /// Whether a touch at a point of its parent's space lands on it: inside its bounding box, and
    /// never while a scale of 0 flattens it.
    bool contains(Vec2 pointInParent) const {
        return !transform().isFlat() && boundingBox().contains(pointInParent);
    }

    // Its look. Children are hidden with their parent, but keep their own opacity and tint.

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// Whether it and all of its parents are visible.
    bool isShowing() const;
    int opacity() const { return opacity_; }
    /// Clamps to 0 to 255.
    void setOpacity(int opacity);
    Color tint() const { return tint_; }
    void setTint(Color tint);

    // Actions.

    void run(ActionPtr action) { actions_.add(std::move(action)); }
    /// Leaves everything as it is at this moment, and leaves the timers alone.
    void stopAllActions() { actions_.stopAll(); }
    /// Whether it runs any action, even a wait.
    bool isBusy() const { return actions_.isBusy(); }

    // Timers, which call a member function of this node; see Timers for the rules. To put another
    // object's member function on this node's clock, use timers().after(1, {object, &T::method}).

    template <class T> void after(float seconds, void (T::*method)()) {
        timers_.after(seconds, {static_cast<T*>(this), method});
    }
    template <class T> void every(float seconds, void (T::*method)()) {
        timers_.every(seconds, {static_cast<T*>(this), method});
    }
    template <class T> void everyFrame(void (T::*method)()) { every(0, method); }
    template <class T> void cancel(void (T::*method)()) {
        timers_.cancel({static_cast<T*>(this), method});
    }
    Timers& timers() { return timers_; }

    /// Draws the node and its children, with `parentTransform` in place of its parents'.
    void visit(Batcher& batcher, const Transform& parentTransform = {}) const;

protected:
    /// Which of its points a node's position gives.
    enum class PositionOf { Anchor, Corner };

    explicit Node(PositionOf positionOf) : positionOf_(positionOf) {}

    void setSize(Vec2 size) { size_ = size; }

    /// Draws the node itself; `transform` leads from its own space to the target's.
    virtual void draw(Batcher& /*batcher*/, const Transform& /*transform*/) const {}
    /// Runs when the opacity or the tint has been set.
    virtual void updateColor() {}

private:
    friend class Director;
    friend class TransitionScene;

    void attach(std::shared_ptr<Node> child, int z);
    /// Takes the node out of its parent with its actions and timers intact.
    void detach();
    void retire();

    Node* parent_ = nullptr;
    mutable std::vector<std::shared_ptr<Node>> children_;
    mutable bool childrenSorted_ = true;
    std::uint64_t childrenAdded_ = 0;
    std::uint64_t arrival_ = 0;
    int z_ = 0;
    int tag_ = kNoTag;

    PositionOf positionOf_ = PositionOf::Anchor;
    Vec2 position_;
    Vec2 scale_{1, 1};
    Vec2 anchor_{0.5f, 0.5f};
    Vec2 size_;
    float rotation_ = 0;
    // The sine and cosine of the last rotation that the transform was made with, which seldom
    // changes while the nodes are drawn every frame.
    mutable float turnedBy_ = 0;
    mutable Transform::Turn turn_;

    bool visible_ = true;
    int opacity_ = kOpaque;
    Color tint_ = kWhite;

    ActionRunner actions_;
    Timers timers_;
};

} // namespace engine
