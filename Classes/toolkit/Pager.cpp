/*
 * Holds the thumbnails of all pages and shows a page by scaling. A touch goes to turnAt, which
 * looks for a lit arrow and calls turnPage; that shrinks the old page, grows the new one, moves
 * page_ on and lights the arrows afresh. The arrows' opacity is thus also the state that keeps
 * page_ in range. addArrows must run before showFirstPage, since the lighting uses both arrows.
 */
#include "toolkit/Pager.h"

#include "toolkit/Factories.h"

namespace velvetine {
namespace {

constexpr int kDimmed = 150;
constexpr float kShrinkSeconds = 0.2f;

} // namespace

void Pager::addArrows(const Arrow& forward, const Arrow& back, int z) {
    const auto addArrow = [&](const Arrow& spec) {
        Sprite* sprite = createSprite(this, spec.picture, layout(spec.place.x, spec.place.y), z);
        // Replaces the layout scale that createSprite may have set.
        sprite->setScale(style_.arrowScale * POSAVG);
        return sprite;
    };
    forwardArrow_ = addArrow(forward);
    backArrow_ = addArrow(back);
}

void Pager::addThumb(const std::string& picture, Vec2 place) {
    thumbs_.push_back(createSprite(this, picture, layout(place.x, place.y)));
}

bool Pager::turnAt(Vec2 point) {
    for (const Turn turn : {Turn::Forward, Turn::Back}) {
        if (arrow(turn).opacity() == kOpaque && arrow(turn).contains(point)) {
            turnPage(turn);
            return true;
        }
    }
    return false;
}

void Pager::showFirstPage() {
    page_ = 0;
    for (int index = 0; index < thumbCount(); ++index) {
        thumb(index)->setScale(pageOf(index) == page_ ? layout(1, 1) : Vec2{});
    }
    lightArrows();
}

std::optional<int> Pager::thumbAt(Vec2 point) const {
    for (int index = 0; index < thumbCount(); ++index) {
        if (thumb(index)->contains(point)) {
            return index;
        }
    }
    return std::nullopt;
}

void Pager::turnPage(Turn turn) {
    const int newPage = pageAfter(turn);
    audio().playEffect("Panel Entry.mp3");
    audio().playEffect("Other button.mp3");
    arrow(turn).run(
        sequence(scaleTo(0.2f, POSAVG), scaleTo(0.2f, style_.arrowScaleAfterPress * POSAVG)));
    for (int index = 0; index < thumbCount(); ++index) {
        // page_ still holds the old page here and may change only after the loop.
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
    // With 12 thumbnails, 5 to a page, page 1 ends at 10 and forward stays lit; page 2 ends at 15
    // and it goes dim.
    forwardArrow_->setOpacity(pageEnd() < thumbCount() ? kOpaque : kDimmed);
    backArrow_->setOpacity(page_ > 0 ? kOpaque : kDimmed);
}

} // namespace velvetine
