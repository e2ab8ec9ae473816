#include "toolkit/Pager.h"

#include "toolkit/Factories.h"

namespace velvetine {
namespace {

constexpr int kDimmed = 150;
constexpr float kShrinkSeconds = 0.2f;

} // namespace

void Pager::addArrows(const char* forward, Vec2 forwardPlace, const char* back, Vec2 backPlace,
                      int z) {
    forwardArrow_ = createSprite(this, forward, layout(forwardPlace.x, forwardPlace.y), z);
    backArrow_ = createSprite(this, back, layout(backPlace.x, backPlace.y), z);
    for (Sprite* arrow : {forwardArrow_, backArrow_}) {
        arrow->setScale(style_.arrowScale * POSAVG);
    }
}

void Pager::addThumb(const std::string& picture, Vec2 place) {
    thumbs_.push_back(createSprite(this, picture, layout(place.x, place.y)));
}

Pager::Turn Pager::turnAt(Vec2 location) {
    const auto isPressed = [point = toLocal(location)](const Sprite* arrow) {
        return arrow->opacity() == kOpaque && arrow->contains(point);
    };
    if (isPressed(forwardArrow_)) {
        turn(*forwardArrow_, page_ + 1);
        return Turn::Forward;
    }
    if (isPressed(backArrow_)) {
        turn(*backArrow_, page_ - 1);
        return Turn::Back;
    }
    return Turn::None;
}

void Pager::showFirstPage() {
    page_ = 0;
    for (int index = 0; index < thumbCount(); ++index) {
        thumb(index)->setScale(pageOf(index) == page_ ? layout(1, 1) : Vec2{});
    }
    lightArrows();
}

std::optional<int> Pager::thumbAt(Vec2 location) const {
    const Vec2 point = toLocal(location);
    for (int index = 0; index < thumbCount(); ++index) {
        if (thumb(index)->contains(point)) {
            return index;
        }
    }
    return std::nullopt;
}

void Pager::turn(Sprite& arrow, int newPage) {
    audio().playEffect("Panel Entry.mp3");
    audio().playEffect("Other button.mp3");
    arrow.run(sequence(scaleTo(0.2f, POSAVG), scaleTo(0.2f, style_.arrowScaleAfterPress * POSAVG)));
    for (int index = 0; index < thumbCount(); ++index) {
        if (pageOf(index) == page_) {
            thumb(index)->run(scaleTo(kShrinkSeconds, 0, style_.shrinkEase));
        } else if (pageOf(index) == newPage) {
            thumb(index)->run(scaleTo(style_.growSeconds, layout(1, 1), style_.growEase));
        }
    }
    page_ = newPage;
    lightArrows();
}

void Pager::lightArrows() {
    forwardArrow_->setOpacity(pageEnd() < thumbCount() ? kOpaque : kDimmed);
    backArrow_->setOpacity(page_ > 0 ? kOpaque : kDimmed);
}

} // namespace velvetine
