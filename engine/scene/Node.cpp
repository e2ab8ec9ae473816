/*
 * Keeps the scene tree and walks it for updates and drawing. Sorting is put off: attach() and
 * setZ() only note that the order may be broken, and children() sorts when next asked.
 * forEachNode() and visit() therefore start from children(), then take the children below z 0, the
 * node itself and the rest. Removal ends the actions and timers of the whole subtree before it
 * cuts the link to the parent.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace engine {

Node::~Node() {
    // The frame loop may hold on to a child for the rest of the frame.
    for (const auto& child : children_) {
        child->parent_ = nullptr;
    }
}

void Node::attach(std::shared_ptr<Node> child, int z) {
    assert(child->parent_ == nullptr);
    child->parent_ = this;
    child->z_ = z;
    child->arrival_ = childrenAdded_++;
    // The list stays sorted if the newcomer's z is not below the last one's: after 0 and 2, adding
    // 2 keeps the flag and adding 1 clears it.
    childrenSorted_ = childrenSorted_ && (children_.empty() || children_.back()->z_ <= z);
    children_.push_back(std::move(child));
}

void Node::detach() {
    if (Node* parent = std::exchange(parent_, nullptr)) {
        // The parent may hold the last reference, so this one keeps the node alive until the
        // function ends. After that the node may be gone.
        const auto self = shared_from_this();
        std::erase(parent->children_, self);
    }
}

void Node::retire() {
    forEachNode([](Node& node) {
        node.actions_.stopAll();
        node.timers_.cancelAll();
    });
}

void Node::removeFromParent() {
    retire();
    detach();
}

void Node::removeAllChildren() {
    removeChildrenIf([](const Node&) { return true; });
}

void Node::removeChildrenIf(const std::function<bool(const Node&)>& condition) {
    std::erase_if(children_, [&](const std::shared_ptr<Node>& child) {
        if (!condition(*child)) {
            return false;
        }
        child->retire();
        child->parent_ = nullptr;
        return true;
    });
}

const std::vector<std::shared_ptr<Node>>& Node::children() const {
    if (!childrenSorted_) {
        // The sort does not keep equal elements in order by itself, so the arrival number settles
        // equal z.
        std::ranges::sort(children_, {},
                          [](const auto& child) { return std::pair(child->z_, child->arrival_); });
        childrenSorted_ = true;
    }
    return children_;
}

// Among duplicate tags the first in the list's present order wins, and a later sort can change
// which that is.
Node* Node::childByTag(int tag) const {
    const auto found = std::ranges::find(children_, tag, &Node::tag);
    return found == children_.end() ? nullptr : found->get();
}

void Node::forEachNode(const std::function<void(Node&)>& visitor) {
    // The iterators point into children_, so a visitor that added or removed children would
    // invalidate them.
    auto child = children().begin();
    for (; child != children_.cend() && (*child)->z_ < 0; ++child) {
        (*child)->forEachNode(visitor);
    }
    visitor(*this);
    for (; child != children_.cend(); ++child) {
        (*child)->forEachNode(visitor);
    }
}

void Node::setZ(int z) {
    if (std::exchange(z_, z) != z && parent_ != nullptr) {
        parent_->childrenSorted_ = false;
    }
}

Transform Node::transform() const {
    // With size (100, 40) and anchor 0.5 the pivot is (50, 20). At position (10, 10), a node
    // placed by its corner has its pivot at (60, 30), and one placed by its anchor at (10, 10).
    const Vec2 pivot = anchor_ * size_;
    const Vec2 pivotPlace = positionOf_ == PositionOf::Anchor ? position_ : position_ + pivot;
    if (rotation_ != turnedBy_) {
        turn_ = Transform::Turn::of(rotation_);
        turnedBy_ = rotation_;
    }
    return Transform::placing(pivotPlace, turn_, scale_, pivot);
}

Transform Node::worldTransform() const {
    // Multiplies all the way up to the root, with the parent on the left, so that a point passes
    // through the node's own transform first.
    return parent_ != nullptr ? parent_->worldTransform() * transform() : transform();
}

bool Node::isShowing() const {
    return visible_ && (parent_ == nullptr || parent_->isShowing());
}

void Node::setOpacity(int opacity) {
    opacity_ = std::clamp(opacity, 0, kOpaque);
    updateColor();
}

void Node::setTint(Color tint) {
    tint_ = tint;
    updateColor();
}

void Node::visit(Batcher& batcher, const Transform& parentTransform) const {
    // The children are skipped too, because their transforms include this one's flattened scale.
    if (!visible_ || scale_.x == 0 || scale_.y == 0) {
        return;
    }
    const Transform toTarget = parentTransform * transform();
    auto child = children().begin();
    for (; child != children_.cend() && (*child)->z_ < 0; ++child) {
        (*child)->visit(batcher, toTarget);
    }
    draw(batcher, toTarget);
    for (; child != children_.cend(); ++child) {
        (*child)->visit(batcher, toTarget);
    }
}

} // namespace engine
